// Unit's document hooks. The geometry file writer and Unit's own save-as
// command come with the geometry files; until then nothing is written.

#include "unit/frmMain.h"

#include "common/DocumentCommands.h"
#include "unit/EditCommands.h"

bool SaveDrawingFile(frmMainBase& form, const QString& sPath)
{
    return SaveDocumentTo(form, sPath) == AnswerYes;
}

FileStatus frmMain::WriteDocument(QIODevice&)
{
    return FileStatus::Fail("geometry files are not written yet");
}

int frmMain::SaveAsCommand()
{
    return AnswerCancel;
}

void frmMain::CutCommand()
{
    CutSelection(*this);
}

void frmMain::CleanUpFiles()
{
    DeleteTempFiles(*this);
}

void frmMain::ReleaseGlobals()
{
    ::ReleaseGlobals(G);
}
