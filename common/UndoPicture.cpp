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
    const ShellGlobals& g = form.Globals();
    form.picTemp1 = form.picCanvas->Image.copy(0, 0, g.CanvasSizeX, g.CanvasSizeY);
    const QString sPath = UndoFilePath(form);
    const FileStatus status
        = WriteFileAtomically(sPath, [&form](QIODevice& device) { return WriteBitmapFile(device, form.picTemp1); });
    if (!status)
        qCWarning(lcUndo) << "writing the undo picture" << sPath << "failed:" << status.sMessage;
    form.mnuEditUndo->setEnabled(status.bOk);
    return status;
}

void DeleteUndoFile(frmMainBase& form)
{
    QFile::remove(UndoFilePath(form));
}
