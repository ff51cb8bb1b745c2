// Motif's document hooks: the canvas picture is the document.

#include "motif/frmMain.h"

#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "motif/PictureFiles.h"

FileStatus frmMain::WriteDocument(QIODevice& device)
{
    return WriteBitmapFile(device, picCanvas->Image);
}

bool frmMain::OpenPicture(const QString& sPath)
{
    return ::OpenPicture(*this, sPath);
}

void frmMain::CleanUpFiles()
{
    DeleteUndoFile(*this);
}

// Motif keeps no program-wide objects to release.
void frmMain::ReleaseGlobals()
{
}
