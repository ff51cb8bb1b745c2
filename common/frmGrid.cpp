/*
 * Gives the shared size dialog the grid's own layout and the two grid size fields of the globals,
 * then names the resulting window.
 */
#include "common/frmGrid.h"

#include "common/core/ShellGlobals.h"

namespace {
SizeFormLayout GridForm()
{
    return {"Μέγεθος Πλέγματος", 4755, 2145,
            1170, 390, 1770, 300,
            1020, 960, 465,
            2520, 3660, 1740,
            60, 1590, 4635,
            "Πλέγμα Χ:", 210, 450,
            "Πλέγμα Ψ:", 180, 1050,
            10, 100, 10};
}
}

frmGrid::frmGrid(ShellGlobals& globals, QWidget* parent)
    : frmSizeDialog(GridForm(), globals.GridSizeX, globals.GridSizeY, parent)
{
    setObjectName("frmGrid");
}
