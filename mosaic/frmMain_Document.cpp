// Mosaic's document hooks. The picture writer and loader come with the
// picture files; until then nothing is written or loaded.

#include "mosaic/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/UndoPicture.h"
#include "mosaic/EditCommands.h"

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
    EditCut(*this);
}

void frmMain::CleanUpFiles()
{
    DeleteUndoFile(*this);
}

// Mosaic keeps no program-wide objects to release.
void frmMain::ReleaseGlobals()
{
}
