#pragma once
// The Size menu's commands and the side-count question, each running its
// dialog through the dialog protocol.
//
// EditCanvasSize: after OK (or a close other than Cancel) the layout runs
// again and the size read-outs are rewritten; a changed canvas size marks
// the document modified. EditGridSize: the canvas is repainted and the
// read-outs rewritten; in Unit, whose documents store the grid, a changed
// grid marks the document modified. Cancel changes nothing and does
// nothing more.

#include <cstdint>

class frmMainBase;

void EditCanvasSize(frmMainBase& main);
void EditGridSize(frmMainBase& main);

// The regular-polygon tools' question: 3 to 40 sides, or -1 when the
// dialog was cancelled or closed without an answer.
int32_t AskSideCount(frmMainBase& main);
