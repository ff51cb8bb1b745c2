/*
 * Builds a dialog with two pairs of text box and slider, one for each direction, and passes the
 * sliders' numbers to a result object on commit. The constructor creates the controls, then loads
 * their values, then finishes the loading. SetReturnObject has to supply the object before Commit,
 * which otherwise writes nothing.
 */
#include "motif/frmGenerate.h"

#include "common/cGeneric.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

frmGenerate::frmGenerate(QWidget* parent)
    : frmValueDialog("Επαναλήψεις", 4680, 2160, parent)
{
    setObjectName("frmGenerate");
    QLabel* label1 = AddLabel("Label1", "Οριζόντιες:", 150, 420);
    label1->setGeometry(TwipsRect(150, 420, 945, 285));
    txtX = AddTextBox("txtX", 1200, 360, 360, 315);
    sldX = AddSlider("sldX", 1710, 270, 2895, 510);
    AddLabel("Label4", "Κάθετες:", 120, 1020);
    txtY = AddTextBox("txtY", 1200, 990, 360, 315);
    sldY = AddSlider("sldY", 1710, 930, 2895, 465);
    AddRule(30, 1650, 4605);
    AddButtons(2430, 1770, 3570, 1770);
    // Two characters are enough for the upper limit of 20.
    for (QLineEdit* txt : {txtX, txtY})
        txt->setMaxLength(2);

    LoadValue(txtX, sldX, 1, 20, 1, 5, 1);
    LoadValue(txtY, sldY, 1, 20, 1, 5, 1);
    FinishLoad();
}

void frmGenerate::SetReturnObject(cGeneric* oObject)
{
    m_oGeneric = oObject;
    // The base dialog takes the object too; m_oGeneric keeps the type whose setters Commit calls.
    frmValueDialog::SetReturnObject(oObject);
}

void frmGenerate::Commit()
{
    // The values come from the sliders, which hold the typed numbers
    // whenever OK is enabled.
    if (!m_oGeneric)
        return;
    m_oGeneric->SetValueX(sldX->value());
    m_oGeneric->SetValueY(sldY->value());
    m_oGeneric->SetId(0);
}
