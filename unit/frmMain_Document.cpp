// Unit's document hooks. The geometry file writer, Unit's own save-as
// command, the cut and the scratch files come with the geometry files and
// the edit commands; until then nothing is written, cut or deleted.

#include "unit/frmMain.h"

#include "common/DocumentCommands.h"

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
}

void frmMain::CleanUpFiles()
{
}

void frmMain::ReleaseGlobals()
{
    ::ReleaseGlobals(G);
}
