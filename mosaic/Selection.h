#pragma once
// Mosaic's rectangular selection: the frame shpSelect over the picture,
// made with the select tool (tool 1), by Select All or by Paste, moved by a
// drag inside it, mirrored and turned in place. Every routine takes the
// main window; none updates the edit commands unless it says so.

class frmMain;

// The frame at (nLeft, nTop) of nWidth x nHeight, shown; HasSelection set.
void SetSelection(frmMain& form, int nLeft, int nTop, int nWidth, int nHeight);
// HasSelection cleared, the frame hidden.
void HideSelection(frmMain& form);

// Tool 1's press, move (nShift: the event's modifier mask) and release.
void BeginSelection(frmMain& form);
void PreviewSelection(frmMain& form, int nShift);
void FinishSelection(frmMain& form);

// Edit > Select All: the select tool and the whole canvas.
void EditSelectAll(frmMain& form);

// A left drag that began inside the selection: press, each move, release.
void BeginMoveSelection(frmMain& form);
void DragSelection(frmMain& form);
void FinishMoveSelection(frmMain& form);

// tlbTools buttons 14, 15 and 16.
void ReflectSelectionVertical(frmMain& form);
void ReflectSelectionHorizontal(frmMain& form);
void RotateSelection90(frmMain& form);
