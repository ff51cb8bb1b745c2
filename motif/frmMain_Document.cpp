// Motif's document hooks. The picture writer and loader, the cut and the
// undo file come with the picture files and the edit commands; until then
// nothing is written, loaded, cut or deleted.

#include "motif/frmMain.h"

#include "common/DocumentCommands.h"

bool SaveCanvasPicture(frmMainBase& form, const QString& sPath)
{
    return SaveDocumentTo(form, sPath) == AnswerYes;
}

FileStatus frmMain::WriteDocument(QIODevice&)
{
    return FileStatus::Fail("pictures are not written yet");
}

bool frmMain::OpenPicture(const QString&)
{
    return false;
}

void frmMain::CutCommand()
{
}

void frmMain::CleanUpFiles()
{
}

// Motif keeps no program-wide objects to release.
void frmMain::ReleaseGlobals()
{
}
