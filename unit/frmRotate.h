#pragma once
// The rotation dialog: the centre (txtX, txtY), proposed as the last
// pressed canvas point, and a whole angle in degrees (txtAngle, "0"). OK
// writes the centre to ParamX and ParamY, the angle in radians to
// StartAngle, and sets Id to 0.

#include "unit/frmTransformDialog.h"

struct UnitGlobals;

class frmRotate : public frmTransformDialog {
    Q_OBJECT
public:
    frmRotate(UnitGlobals& g, Beep& beep, QWidget* parent);

    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtAngle = nullptr;

protected:
    void Commit() override;
    void ValidateInput() override;

private:
    UnitGlobals& G;
};
