#include "common/UndoPicture.h"

#include "common/DocumentCommands.h"
#include "common/core/BitmapFile.h"
#include "common/core/PictureMemory.h"
#include "common/frmMainBase.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcUndo, "suite.undo")
}

QString UndoFilePath(frmMainBase& form)
{
    return form.Scratch().FilePath(form.Program().UndoFileName);
}

namespace {
// picTemp1 becomes the canvas-sized copy of the canvas picture. A picTemp1
// of that size already is written over in its own memory, so the undo
// pictures of a large canvas take no fresh memory after the first.
void CopyCanvas(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    const QImage& canvas = form.picCanvas->Image;
    const QSize size(g.CanvasSizeX, g.CanvasSizeY);
    if (canvas.format() != QImage::Format_RGB32 || canvas.width() < size.width() || canvas.height() < size.height()) {
        form.picTemp1 = canvas.copy(QRect(QPoint(0, 0), size));
        return;
    }
    if (form.picTemp1.size() != size || form.picTemp1.format() != QImage::Format_RGB32 || !form.picTemp1.isDetached())
        form.picTemp1 = NewPicture(size.width(), size.height());
    const size_t nRow = size_t(size.width()) * 4;
    for (int y = 0; y < form.picTemp1.height(); ++y)
        std::memcpy(form.picTemp1.scanLine(y), canvas.constScanLine(y), nRow);
}
}

FileStatus SaveUndo(frmMainBase& form)
{
    CopyCanvas(form);
    const FileStatus status = WriteScratchFileAtomically(form.Scratch(), form.Program().UndoFileName,
        [&form](QIODevice& device) { return WriteBitmapFile(device, form.picTemp1); });
    if (!status)
        qCWarning(lcUndo) << "writing the undo picture" << UndoFilePath(form) << "failed:" << status.sMessage;
    form.mnuEditUndo->setEnabled(status.bOk);
    return status;
}

PictureRead ReadUndoPicture(frmMainBase& form)
{
    QFile file;
    const FileStatus opened = form.Scratch().Open(form.Program().UndoFileName, file, QIODevice::ReadOnly);
    PictureRead read = opened ? ReadBitmapFile(file) : PictureRead::Failed(opened.sMessage);
    if (!read.Loaded())
        qCWarning(lcUndo) << "the undo picture" << UndoFilePath(form) << "cannot be read:" << read.Message;
    return read;
}

void DeleteUndoFile(frmMainBase& form)
{
    form.Scratch().RemoveFile(form.Program().UndoFileName);
}
