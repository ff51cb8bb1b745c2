/*
 * Builds a dialog that pairs a text box with a slider for one whole number and hands the result to
 * ReturnObject on commit.
 */
#include "common/frmSide.h"

#include "common/core/IdHolder.h"

#include <QSlider>

frmSide::frmSide(QWidget* parent)
    : frmValueDialog("Αριθμός Πλευρών", 4680, 1620, parent)
{
    setObjectName("frmSide");
    AddButtons(2370, 1200, 3510, 1200);
    AddRule(-30, 1050, 4605);
    txtN = AddTextBox("txtN", 1080, 360, 450, 315);
    sldN = AddSlider("sldN", 1680, 270, 2895, 510);
    AddLabel("Label1", "ν:", 120, 390, Qt::AlignRight);

    LoadValue(txtN, sldN, 3, 40, 1, 5, 3);
    FinishLoad();
}

void frmSide::Commit()
{
    // Without a receiver the chosen value is dropped.
    if (ReturnObject)
        ReturnObject->SetId(sldN->value());
}
