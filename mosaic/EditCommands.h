#pragma once
// Mosaic's Cut, Copy and Paste through the system clipboard and its
// one-level Undo from the undo picture. Each takes the main window and
// runs only while its command is enabled.
//
// EditCut and EditCopy put the selection's pixels (the picture alone: no
// grid, no frame) on the clipboard as its only content; Cut leaves the area
// blank in the canvas colour and the selection floating over it, Modified
// set. Neither writes an undo copy.
//
// EditPaste floats the clipboard's picture at the canvas origin as the
// selection, the select tool current. A picture wider or higher than the
// canvas asks whether to enlarge it: Yes grows the canvas to the picture
// (at most MaxCanvasSide a side), No keeps it; either way only the part
// that fits is pasted. The picture's size is read before it is decoded: a
// picture of more than MaxPastedPictureBytes, or one whose memory (or the
// larger canvas's) cannot be had, is refused with "Δεν υπάρχει αρκετή μνήμη
// για την εικόνα!", changes nothing and is not kept. A clipboard with no
// readable picture leaves everything as it was.
//
// EditUndo puts the undo picture back at the canvas's top-left, keeping the
// canvas size (what lies beyond is cut, what it leaves is blank), hides the
// selection, sets Modified and disables Undo. An undo file that cannot be
// read changes nothing.

#include <QtGlobal>

class frmMain;

// The largest canvas side an enlarging paste makes.
inline constexpr int MaxCanvasSide = 10000;
// The most memory a pasted picture's pixels may take (1 GiB, 16384 x 16384).
inline constexpr qint64 MaxPastedPictureBytes = qint64(1) << 30;

void EditCut(frmMain& form);
void EditCopy(frmMain& form);
void EditPaste(frmMain& form);
void EditUndo(frmMain& form);
