#pragma once
// The one-level undo picture of Mosaic and Motif: the whole canvas picture
// as a 24-bit bitmap file named by the program's UndoFileName in the main
// window's private scratch folder.
//
// SaveUndo writes the canvas picture (picCanvas->Image from its top-left
// corner, exactly CanvasSizeX x CanvasSizeY) straight from the canvas, with
// no copy of it (picTemp1 is left alone), as a scratch file (whole or not at
// all, not synced to the disk: it lives for the run only). Only a file
// written whole enables mnuEditUndo; a failed write disables it, so Undo
// never restores a partial or older picture. The failure is logged and
// returned; the operation that asked for the copy goes on either way.
//
// ReadUndoPicture reads the undo file back (the picture, or why not: a
// failure is logged).
//
// DeleteUndoFile removes the program's own undo file; a missing file or a
// failed deletion is silent.

#include "common/core/PictureFile.h"
#include "platform/text/FileStatus.h"

#include <QString>

class frmMainBase;

FileStatus SaveUndo(frmMainBase& form);
PictureRead ReadUndoPicture(frmMainBase& form);
void DeleteUndoFile(frmMainBase& form);
// Where the undo file of this window lives (for messages and logs).
QString UndoFilePath(frmMainBase& form);
