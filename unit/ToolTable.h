#pragma once
// Unit's canvas tools 1 to 14 as the canvas handlers dispatch them: each
// tool's press, move and release steps. Press and move steps run under the
// handlers' own conditions (a left press; a move while the button is
// held); a release step runs when the drag moved, except the point tool's,
// which hides its marker at every release.

#include "common/ToolSteps.h"

class frmMain;

const ToolTable<frmMain>& UnitToolTable();
