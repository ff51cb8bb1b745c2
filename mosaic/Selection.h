#pragma once
// Mosaic's rectangular selection: the frame shpSelect over the picture,
// made with the select tool (tool 1), by Select All or by Paste, moved by a
// drag inside it, mirrored and turned in place. Every routine takes the
// main window; none updates the edit commands unless it says so.
//
// Two pictures of the window belong to a selection:
// - picSelectionBack, the background: what lies under a floating selection
//   (blank in the canvas colour after the select tool, Select All or a cut,
//   the covered pixels after a paste, what the last drag step covered during
//   a move). It is a picture of its own, so the undo copy, printing and
//   saving, which pass the canvas through picTemp1, never disturb it.
// - picTemp2, the lifted picture: the selection's own pixels while it
//   floats. Pixels of it that lie off the canvas are never drawn but are
//   kept, so they come back when the selection does.
// Every copy between them and the picture is clipped to the canvas.

class QImage;
class frmMain;

// The frame at (nLeft, nTop) of nWidth x nHeight, shown; HasSelection set.
// The background and lifted pictures are left as they are.
void SetSelection(frmMain& form, int nLeft, int nTop, int nWidth, int nHeight);
// HasSelection cleared, the frame hidden.
void HideSelection(frmMain& form);

// Tool 1's press, move (nShift: the event's modifier mask; any modifier
// makes the band a square of the horizontal travel) and release. The
// release selects only a frame wider and higher than 10 pixels, with a
// blank background; a smaller one stays shown but inert. Updates the edit
// commands.
void BeginSelection(frmMain& form);
void PreviewSelection(frmMain& form, int nShift);
void FinishSelection(frmMain& form);

// Edit > Select All: the select tool and the whole canvas, over a blank
// background. Updates the edit commands.
void EditSelectAll(frmMain& form);

// A left drag that began inside the selection. The press writes the undo
// copy and lifts the pixels under the frame; each move puts the background
// back, moves the frame by the pointer's travel since the press, captures
// the new background and draws the lifted pixels there (Modified set); the
// release leaves the selection selected and floating.
void BeginMoveSelection(frmMain& form);
void DragSelection(frmMain& form);
void FinishMoveSelection(frmMain& form);

// tlbTools buttons 14, 15 and 16: the area under the frame mirrored
// left-right or top-bottom, or turned a quarter turn clockwise (a square
// frame only), after the undo copy; Modified set. The frame, HasSelection
// and the edit commands do not change.
void ReflectSelectionVertical(frmMain& form);
void ReflectSelectionHorizontal(frmMain& form);
void RotateSelection90(frmMain& form);

// Shared with the clipboard commands.
// Plain pixel copy of the nWidth x nHeight block of `from` at (nFromX,
// nFromY) onto `to` at (nX, nY); only pixels on both pictures are copied.
void CopyBlock(QImage& to, int nX, int nY, QImage& from, int nFromX, int nFromY, int nWidth, int nHeight);
// The lifted picture made the frame's size and filled from the picture
// under the frame; pixels off the canvas keep what a floating selection of
// that size held, or take the canvas colour.
void LiftSelection(frmMain& form);
// The background made the frame's size and blank in the canvas colour.
void ClearSelectionBack(frmMain& form);
// The select tool made current, the eraser widths hidden, its cursor shown.
void ChooseSelectTool(frmMain& form);
