#pragma once
// The commands that change one cell of the canvas in place: the two
// mirrors and the clockwise quarter turn. Each writes the undo picture
// first (Undo enabled), shows the hourglass while it runs, changes only
// the cell's pixels (motif/Cells.h; a number outside 1 to 9 changes none)
// and marks the document modified, also for no cell. The motif itself,
// the frame and the enabled commands stay as they are. A canvas that cannot
// be given its own picture (frmMain::OwnCanvas) is left alone, Undo too.

#include <QRect>

class frmMain;

// Each row of the cell becomes its own mirror image: new (x0 + i, y0 + j) =
// old (x0 + w - 1 - i, y0 + j).
void ReflectCellVertical(frmMain& form, int nCell);
// Each column of the cell does: new (x0 + i, y0 + j) = old (x0 + i,
// y0 + h - 1 - j).
void ReflectCellHorizontal(frmMain& form, int nCell);
// The cell (square wherever the command is enabled, w = h = n) turned a
// quarter turn clockwise: new (x0 + i, y0 + j) = old (x0 + j, y0 + n - 1 -
// i). A cell that is not square keeps the part of its turned picture that
// falls within it.
void RotateCell90(frmMain& form, int nCell);

// The pixel work of the commands alone, on a cell of the canvas (no undo
// picture, hourglass or Modified): the mirrors in place, and the quarter
// turn of a square cell in place (of any other through picTemp2).
void MirrorCellPixels(frmMain& form, const QRect& cell, bool bLeftRight);
void TurnCellPixels(frmMain& form, const QRect& cell);
