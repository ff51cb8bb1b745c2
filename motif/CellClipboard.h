#pragma once
// Single cells through the system clipboard (Services().SystemClipboard),
// and Undo. Each clipboard command acts on the cell of that number
// (motif/Cells.h); a number outside 1 to 9 moves no pixel. The frame stays
// on the cell, the enabled commands stay as they are, and none of the four
// commands writes the undo picture.

class frmMain;

// The cell's pixels replace what the clipboard holds and the cell takes the
// background colour; the document is modified (also for no cell).
void CutCell(frmMain& form, int nCell);
// The cell's pixels replace what the clipboard holds; nothing else changes.
void CopyCell(frmMain& form, int nCell);
// A clipboard picture of exactly the motif's size replaces the cell and
// modifies the document (also for no cell). A picture of any other size is
// refused with "Ο Clipboard περιέχει εικόνα διαφορετικών διαστάσεων!" and
// changes nothing; its size is read first and it is never decoded. A
// clipboard that no longer holds a picture changes nothing either.
void PasteCell(frmMain& form, int nCell);
// The undo picture (the whole canvas before the last mirror or turn, read
// back whole, of any size) becomes the canvas from its top-left corner; the
// canvas keeps its size, the layout and the motif stay. The frame is hidden,
// the edit commands updated, the document modified and Undo disabled. A
// missing or unreadable undo file only disables Undo.
void EditUndo(frmMain& form);
