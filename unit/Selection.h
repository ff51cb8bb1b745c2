#pragma once
// Selecting the drawing's shapes: the select tool's press and the reset of
// the offset that the move and reflection drags start from.

class frmMain;

// Sets every shape's Selected to bValue; repaints nothing.
void SetAllSelected(frmMain& form, bool bValue);

// The select tool's press at (nX, nY), the rounded press point before
// snapping. Without bAdd everything is deselected first (repaint, edit
// commands). The oldest shape under the pointer (the first in list order
// whose HitTest answers true) becomes selected, a shape already selected
// staying so; then the canvas is repainted, the edit commands refreshed and
// DragArmed set, so that the drag moves the selection from a zero offset.
// No shape hit: nothing more, and with bAdd nothing at all changes.
void SelectMouseDown(frmMain& form, int nX, int nY, bool bAdd);

// ParamX = ParamY = 0: the move and reflection drags' previous parameters;
// no preview figures are kept from an earlier drag.
void ResetDragOffset(frmMain& form);
