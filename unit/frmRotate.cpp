/*
 * Takes a centre and an angle as text, checks all three fields whenever one changes and hands the
 * values to G in Commit, converting the angle on the way.
 */
#include "unit/frmRotate.h"

#include "common/core/IdHolder.h"
#include "unit/Globals.h"

#include <QLineEdit>
#include <QPushButton>

frmRotate::frmRotate(UnitGlobals& g, Beep& beep, QWidget* parent)
    : frmTransformDialog("Περιστροφή ως προς σημείο (Χ,Ψ)", 4680, 1980, beep, parent)
    , G(g)
{
    setObjectName("frmRotate");
    AddText("Label1", "Συντεταγμένες:", 120, 300, 1380);
    AddText("Label2", "Χ:", 1560, 300, 270);
    txtX = AddField("txtX", 1860, 240, 735, 4, KeyRule::Integer);
    AddText("Label5", "Ψ:", 2760, 300, 270);
    txtY = AddField("txtY", 3060, 240, 735, 4, KeyRule::Integer);
    AddText("Label3", "Γωνία:", 120, 780, 1380);
    txtAngle = AddField("txtAngle", 1860, 720, 735, 4, KeyRule::Integer);
    AddText("Label4", "Μοίρες", 2715, 780, 1200);
    AddCommandRow();
    SetActivationField(txtX);

    // Filling waits until all three fields are made, because the first setText already makes
    // ValidateInput read txtAngle.
    txtX->setText(QString::number(G.StartX));
    txtY->setText(QString::number(G.StartY));
    txtAngle->setText("0");
    ValidateInput();
}

void frmRotate::ValidateInput()
{
    if (cmdOk)
        cmdOk->setEnabled(HoldsWholeNumber(txtX) && HoldsWholeNumber(txtY) && HoldsWholeNumber(txtAngle));
}

void frmRotate::Commit()
{
    G.ParamX = WholeNumber(txtX);
    G.ParamY = WholeNumber(txtY);
    // Degrees become radians: 90 gives about 1.5708. The angle is not reduced to one turn, so 720
    // gives about 12.566.
    G.StartAngle = WholeNumber(txtAngle) * 3.14159265359 / 180;
    if (ReturnObject)
        ReturnObject->SetId(0);
}
