#pragma once
// Motif's program-wide variables: one instance, owned by its frmMain.
// Motif keeps no grid, drawing attributes or drag state; CurrentTool holds
// the cell layout (1 one cell, 2 two across, 3 two down, 4 two by two).

#include "common/core/ShellGlobals.h"

struct MotifGlobals : ShellGlobals {
    // Clicks on the canvas may select cells; nothing in the program
    // changes it.
    bool SelectionEnabled = true;
    // The number (1 to 9) of the last clicked cell, kept while the frame is
    // hidden; the argument of every cell command.
    int SelectedCell = 0;
};

// The start values, set before the main window loads: a blank 100 x 100
// canvas in layout 1, "untitled" in the user's home folder, unmodified.
void InitGlobals(MotifGlobals& g);
