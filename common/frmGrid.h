#pragma once
// The grid-size dialog: the grid's spacing across (txtX, sldX) and down
// (txtY, sldY), 10 to 100 pixels, loaded from and written to GridSizeX and
// GridSizeY.

#include "common/frmSizeDialog.h"

struct ShellGlobals;

class frmGrid : public frmSizeDialog {
    Q_OBJECT
public:
    frmGrid(ShellGlobals& globals, QWidget* parent);
};
