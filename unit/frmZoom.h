#pragma once
// The scaling dialog: the centre (txtX, txtY), proposed as the last
// pressed canvas point, and the factors across (txtZoomX) and down
// (txtZoomY), "1,0" each. With Check1 checked (common scaling, the start)
// the centre and the second factor are hidden and txtZoomX gives both
// factors; the hidden centre still counts. OK writes the centre to ParamX
// and ParamY, the factors to StartAngle and EndAngle, and sets Id to 0.

#include "unit/frmTransformDialog.h"

class QCheckBox;
struct UnitGlobals;

class frmZoom : public frmTransformDialog {
    Q_OBJECT
public:
    frmZoom(UnitGlobals& g, Beep& beep, QWidget* parent);

    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZoomX = nullptr;
    QLineEdit* txtZoomY = nullptr;
    QCheckBox* Check1 = nullptr;

    void Check1_Click();

protected:
    void Commit() override;
    void ValidateInput() override;

private:
    UnitGlobals& G;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
};
