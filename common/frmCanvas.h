#pragma once
// The canvas-size dialog: width (txtX, sldX) and height (txtY, sldY) of the
// canvas, 10 to 800 pixels, loaded from and written to CanvasSizeX and
// CanvasSizeY.

#include "common/frmSizeDialog.h"

struct ShellGlobals;

class frmCanvas : public frmSizeDialog {
    Q_OBJECT
public:
    frmCanvas(ShellGlobals& globals, QWidget* parent);
};
