#pragma once
// Mosaic's picture files: the loader the shell's open command calls and the
// writer its save path hands the device to.
//
// OpenPicture reads a bitmap, GIF or JPEG file at sPath through
// common/OpenedPicture: its size is read from the header before any pixel
// is decoded, and a file that cannot be read as a picture or one over 500
// pixels a side is refused with its message, leaving the canvas, the
// selection and Modified as they were. An accepted picture becomes the
// canvas at its own size, the selection goes, Modified is cleared and the
// caption refreshed; the grid, tool, drawing attributes and the undo copy
// stay.
//
// WriteCanvasPicture writes exactly the canvas picture (no grid, no frame)
// as a 24-bit bitmap through picTemp1; the selection's background and the
// undo state are left alone.

#include "platform/text/FileStatus.h"

#include <QString>

class QIODevice;
class frmMain;

bool OpenPicture(frmMain& form, const QString& sPath);
FileStatus WriteCanvasPicture(frmMain& form, QIODevice& device);
