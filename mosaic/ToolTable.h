#pragma once
// Mosaic's twelve canvas tools as data: for each tool its press, move and
// release steps, which the canvas input of frmMain dispatches.
//   1 select, 2 pencil, 3 line, 4 polyline, 5 rectangle, 6 ellipse, 7 arc,
//   8 polygon, 9 regular polygon, 10 eraser, 11 fill, 12 colour picker.
// The fill and the colour picker act on the press of any button, before
// the rest of the press handling.

#include "common/ToolSteps.h"

class frmMain;

const ToolTable<frmMain>& MosaicToolTable();
