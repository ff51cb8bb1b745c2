#pragma once
// Motif's picture files: the opened picture becomes the motif, and the
// canvas, the composition as shown (without the frame), is saved as a
// 24-bit bitmap through the shell's one save path.

#include <QString>

class frmMain;

// Reads the picture at sPath (see common/OpenedPicture.h: the probe, the
// limit and the messages). A refused or unreadable picture changes nothing
// and gives false. An accepted one becomes the motif and the canvas, shown
// once in layout 1 without a frame, with the edit commands updated and the
// document unmodified. Undo and SelectedCell are left as they were.
bool OpenPicture(frmMain& form, const QString& sPath);
// Writes the whole canvas to sPath through SaveDocumentTo: written through
// QSaveFile by WriteDocument, then Modified cleared and the caption
// refreshed; true when written. A failed write is reported by the save
// path and keeps Modified.
bool SaveCanvasPicture(frmMain& form, const QString& sPath);
// The motif becomes a blank CanvasSizeX x CanvasSizeY picture in the
// canvas's background colour.
void ResetTransferPicture(frmMain& form);
