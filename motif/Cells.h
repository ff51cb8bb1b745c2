#pragma once
// The cells of Motif's canvas. Each cell is exactly the motif's size w x h
// and the cells tile the canvas. Numbers are unique across the layouts, so
// a number alone places its cell:
//   layout 1 (w x h):   1
//   layout 2 (2w x h):  2 left, 3 right
//   layout 3 (w x 2h):  4 top, 5 bottom
//   layout 4 (2w x 2h): 6 top left, 7 top right, 8 bottom left, 9 bottom right
// Every routine reads w and h from the motif when it runs. A number outside
// 1 to 9 has no cell: the routines here and the pixel work of every cell
// command skip it.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class frmMain;

// The cell's top-left pixel: cells 1, 2, 4, 6 at (0, 0); 3 and 7 at (w, 0);
// 5 and 8 at (0, h); 9 at (w, h). nullopt for a number outside 1 to 9.
std::optional<QPoint> CellOrigin(int nCell, QSize motif);
// The pixels the cell covers; nullopt for a number outside 1 to 9.
std::optional<QRect> CellRect(int nCell, QSize motif);

// The number of the cell at canvas pixel (nX, nY) in the current layout,
// compared with w and h alone (a point off the canvas still yields a
// cell); 0 for a layout outside 1 to 4.
int HitTestCell(frmMain& form, int nX, int nY);
// Places the frame on the cell: left x0 + 3, top y0 + 3, w - 5 wide and
// h - 5 high; for a motif under 5 pixels wide or high, the cell's own
// bounds (at least 1 x 1). Leaves the frame's shown state alone.
void MoveSelectionFrame(frmMain& form, int nCell);
// The canvas click: a new cell becomes SelectedCell and is framed; the
// selected cell again turns the frame over (shown becomes hidden and back).
// Then the edit commands. Nothing while SelectionEnabled is off.
void SelectCell(frmMain& form, int nX, int nY);
// Rebuilds the canvas for layout 1 to 4: Undo off, the canvas resized to
// the layout's size and cleared, the motif copied to each cell in order,
// the frame hidden, the edit commands updated. Another value changes only
// Undo, the frame and the commands. Modified is left as it was. False when
// the new canvas's memory cannot be had: after the memory message the
// canvas stays as it was (Undo off and the frame hidden all the same).
bool SetLayout(frmMain& form, int nLayout);
