#pragma once
// The form the canvas-size and grid-size dialogs share: two values, each a
// text box beside a slider, loaded from two program-wide variables and
// written back to them from the sliders on OK, which also sets Id to 0.

#include "common/frmValueDialog.h"

struct SizeFormLayout {
    QString sCaption;
    int nClientWidth, nClientHeight;
    int nTextX, nRowTopX, nSliderX, nSliderTopX;  // row of txtX and sldX
    int nRowTopY, nSliderTopY, nSliderHeightY;    // row of txtY and sldY
    int nOkLeft, nCancelLeft, nButtonTop;
    int nRuleLeft, nRuleTop, nRuleWidth;
    QString sLabelX;  // Label1, beside txtX
    int nLabelLeftX, nLabelTopX;
    QString sLabelY;  // Label4, beside txtY
    int nLabelLeftY, nLabelTopY;
    int nMin, nMax, nLarge;
};

class frmSizeDialog : public frmValueDialog {
    Q_OBJECT
public:
    frmSizeDialog(const SizeFormLayout& form, int& nValueX, int& nValueY, QWidget* parent);

    QLineEdit* txtX = nullptr;
    QSlider* sldX = nullptr;
    QLineEdit* txtY = nullptr;
    QSlider* sldY = nullptr;

protected:
    void Commit() override;

private:
    int& m_nValueX;
    int& m_nValueY;
};
