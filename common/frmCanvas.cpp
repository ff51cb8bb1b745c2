/*
 * The shared size dialog does the work: this constructor hands it a fixed layout and the two
 * canvas size fields, then sets the object name.
 */
#include "common/frmCanvas.h"

#include "common/core/ShellGlobals.h"

namespace {
SizeFormLayout CanvasForm()
{
    return {"Μέγεθος Καμβά", 4680, 2160,
            1110, 360, 1710, 270,
            990, 930, 465,
            2430, 3570, 1770,
            30, 1650, 4605,
            "Μήκος:", 150, 420,
            "Πλάτος:", 120, 1020,
            10, 800, 50};
}
}

frmCanvas::frmCanvas(ShellGlobals& globals, QWidget* parent)
    : frmSizeDialog(CanvasForm(), globals.CanvasSizeX, globals.CanvasSizeY, parent)
{
    setObjectName("frmCanvas");
}
