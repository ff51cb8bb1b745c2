#include "common/frmSizeDialog.h"

#include "common/core/IdHolder.h"

#include <QSlider>

frmSizeDialog::frmSizeDialog(const SizeFormLayout& f, int& nValueX, int& nValueY, QWidget* parent)
    : frmValueDialog(f.sCaption, f.nClientWidth, f.nClientHeight, parent)
    , m_nValueX(nValueX)
    , m_nValueY(nValueY)
{
    txtX = AddTextBox("txtX", f.nTextX, f.nRowTopX, 450, 315);
    sldX = AddSlider("sldX", f.nSliderX, f.nSliderTopX, 2895, 510);
    txtY = AddTextBox("txtY", f.nTextX, f.nRowTopY, 450, 315);
    sldY = AddSlider("sldY", f.nSliderX, f.nSliderTopY, 2895, f.nSliderHeightY);
    AddButtons(f.nOkLeft, f.nButtonTop, f.nCancelLeft, f.nButtonTop);
    AddRule(f.nRuleLeft, f.nRuleTop, f.nRuleWidth);
    AddLabel("Label1", f.sLabelX, f.nLabelLeftX, f.nLabelTopX);
    AddLabel("Label4", f.sLabelY, f.nLabelLeftY, f.nLabelTopY);

    LoadValue(txtX, sldX, f.nMin, f.nMax, 1, f.nLarge, m_nValueX);
    LoadValue(txtY, sldY, f.nMin, f.nMax, 1, f.nLarge, m_nValueY);
    FinishLoad();
}

void frmSizeDialog::Commit()
{
    // The sliders hold the committed values: OK is enabled only while every
    // text reads as a number inside the range, which the sliders then hold.
    m_nValueX = sldX->value();
    m_nValueY = sldY->value();
    if (ReturnObject)
        ReturnObject->SetId(0);
}
