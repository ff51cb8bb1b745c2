// Mosaic's document hooks: the picture files (mosaic/PictureFiles), the
// cut of the Delete key and the undo file's removal.

#include "mosaic/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/UndoPicture.h"
#include "mosaic/EditCommands.h"
#include "mosaic/PictureFiles.h"

bool SaveCanvasPicture(frmMainBase& form, const QString& sPath)
{
    return SaveDocumentTo(form, sPath) == AnswerYes;
}

FileStatus frmMain::WriteDocument(QIODevice& device)
{
    return WriteCanvasPicture(*this, device);
}

bool frmMain::OpenPicture(const QString& sPath)
{
    return ::OpenPicture(*this, sPath);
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
