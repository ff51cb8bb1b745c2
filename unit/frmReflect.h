#pragma once
// The reflection dialog: a horizontal (Option1, the start) or vertical
// (Option2) axis at txtAmount pixels from the canvas's top or left edge
// ("50"). OK writes the position to ParamX and sets Id to 1 for the
// horizontal axis, 2 for the vertical one.

#include "unit/frmTransformDialog.h"

class QRadioButton;
struct UnitGlobals;

class frmReflect : public frmTransformDialog {
    Q_OBJECT
public:
    frmReflect(UnitGlobals& g, Beep& beep, QWidget* parent);

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* txtAmount = nullptr;

protected:
    void Commit() override;
    void ValidateInput() override;

private:
    UnitGlobals& G;
};
