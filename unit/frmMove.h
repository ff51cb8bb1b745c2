#pragma once
// The translation dialog: offsets to the right (txtX) and downwards (txtY),
// proposed as the last pressed canvas point. OK writes them to ParamX and
// ParamY and sets Id to 0.

#include "unit/frmTransformDialog.h"

struct UnitGlobals;

class frmMove : public frmTransformDialog {
    Q_OBJECT
public:
    frmMove(UnitGlobals& g, Beep& beep, QWidget* parent);

    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;

protected:
    void Commit() override;
    void ValidateInput() override;

private:
    UnitGlobals& G;
};
