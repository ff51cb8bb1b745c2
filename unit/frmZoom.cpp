/*
 * Runs one form in two modes, switched by Check1: common scaling shows a single factor, separate
 * scaling shows the centre and both factors. Check1_Click changes what is visible and then
 * validates again, because the mode decides which fields count. Commit reads the same mode once
 * more to choose the source of the second factor, so ValidateInput and Commit must agree on when
 * txtZoomY matters.
 */
#include "unit/frmZoom.h"

#include "common/core/IdHolder.h"
#include "platform/ui/Twips.h"
#include "unit/Globals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmZoom::frmZoom(UnitGlobals& g, Beep& beep, QWidget* parent)
    : frmTransformDialog("Αυξομείωση", 4710, 2205, beep, parent)
    , G(g)
{
    setObjectName("frmZoom");
    Label5 = AddText("Label5", "Συντεταγμένες:", 120, 300, 1380);
    Label2 = AddText("Label2", "Χ:", 1560, 300, 270);
    txtX = AddField("txtX", 1860, 240, 735, 4, KeyRule::Integer);
    Label1 = AddText("Label1", "Ψ:", 2760, 300, 270);
    txtY = AddField("txtY", 3060, 240, 735, 4, KeyRule::Integer);
    AddText("Label3", "Λόγος :", 120, 780, 1380);
    Label4 = AddText("Label4", "λχ:", 1500, 780, 330);
    txtZoomX = AddField("txtZoomX", 1860, 720, 735, 4, KeyRule::Decimal);
    Label6 = AddText("Label6", "λψ:", 2700, 780, 330);
    txtZoomY = AddField("txtZoomY", 3060, 720, 735, 4, KeyRule::Decimal);
    Check1 = new QCheckBox("Κοινή Αυξομείωση", this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(TwipsRect(120, 1200, 3000, 285));
    connect(Check1, &QCheckBox::clicked, this, &frmZoom::Check1_Click);
    AddCommandRow();
    SetActivationField(txtZoomX);

    txtX->setText(QString::number(G.StartX));
    txtY->setText(QString::number(G.StartY));
    txtZoomX->setText("1,0");
    txtZoomY->setText("1,0");
    Check1->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to bring the visible
    // fields in line with the checked box. It needs all the labels and fields created above.
    Check1_Click();
    ValidateInput();
}

void frmZoom::Check1_Click()
{
    const bool bShown = !Check1->isChecked();
    // The list type is spelled out because labels and line edits have different pointer types and
    // no common one would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{txtZoomY, txtX, txtY, Label1, Label2, Label5, Label6})
        w->setVisible(bShown);
    Label4->setText(bShown ? "λχ:" : "λ:");
    ValidateInput();
}

void frmZoom::ValidateInput()
{
    if (!cmdOk)
        return;
    // The hidden txtZoomY may hold anything in common mode, since Commit does not read it then.
    // The centre is checked in both modes because Commit always writes it.
    const bool bCommon = Check1 && Check1->isChecked();
    cmdOk->setEnabled(HoldsWholeNumber(txtX) && HoldsWholeNumber(txtY) && HoldsRealNumber(txtZoomX) &&
                      (bCommon || HoldsRealNumber(txtZoomY)));
}

void frmZoom::Commit()
{
    G.ParamX = WholeNumber(txtX);
    G.ParamY = WholeNumber(txtY);
    G.StartAngle = RealNumber(txtZoomX);
    // With Check1 checked, "1,5" in txtZoomX gives 1.5 for both factors; otherwise each field
    // gives its own.
    G.EndAngle = Check1->isChecked() ? RealNumber(txtZoomX) : RealNumber(txtZoomY);
    if (ReturnObject)
        ReturnObject->SetId(0);
}
