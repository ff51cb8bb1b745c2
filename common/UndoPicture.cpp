/*
 * Keeps the canvas picture in one scratch file under a fixed name, so a new SaveUndo replaces the
 * picture before it. Failures are logged here and also handed back to the caller.
 */
#include "common/UndoPicture.h"

#include "common/DocumentCommands.h"
#include "common/core/BitmapFile.h"
#include "common/frmMainBase.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcUndo, "suite.undo")
}

QString UndoFilePath(frmMainBase& form)
{
    return form.Scratch().FilePath(form.Program().UndoFileName);
}

FileStatus SaveUndo(frmMainBase& form)
{
    // Written straight from the canvas picture: a large canvas takes no
    // copy. picTemp1 is left as it was, scratch.
    const ShellGlobals& g = form.Globals();
    const QRect part(0, 0, g.CanvasSizeX, g.CanvasSizeY);
    const QImage& canvas = form.picCanvas->Image;
    // Normally this shares the canvas pixels. A canvas image smaller than the canvas size is
    // copied instead, since WriteBitmapFile refuses a part reaching outside its image: with 300
    // columns and CanvasSizeX 400, the copy gains 100 columns of zero pixels.
    const QImage source = canvas.rect().contains(part) ? canvas : canvas.copy(part);
    const FileStatus status = WriteScratchFileAtomically(form.Scratch(), form.Program().UndoFileName,
        [&](QIODevice& device) { return WriteBitmapFile(device, source, part); });
    if (!status)
        qCWarning(lcUndo) << "writing the undo picture" << UndoFilePath(form) << "failed:" << status.sMessage;
    form.mnuEditUndo->setEnabled(status.bOk);
    return status;
}

PictureRead ReadUndoPicture(frmMainBase& form)
{
    QFile file;
    const FileStatus opened = form.Scratch().Open(form.Program().UndoFileName, file, QIODevice::ReadOnly);
    // A failed open becomes a failed read carrying the same message, so callers need to test only
    // Loaded().
    PictureRead read = opened ? ReadBitmapFile(file) : PictureRead::Failed(opened.sMessage);
    if (!read.Loaded())
        qCWarning(lcUndo) << "the undo picture" << UndoFilePath(form) << "cannot be read:" << read.Message;
    return read;
}

void DeleteUndoFile(frmMainBase& form)
{
    form.Scratch().RemoveFile(form.Program().UndoFileName);
}
