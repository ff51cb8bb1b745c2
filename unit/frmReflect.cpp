/*
 * Collects an axis and a distance; the two radio buttons exclude each other as children of one
 * form, so Commit asks only Option1 and takes the other case as Option2.
 */
#include "unit/frmReflect.h"

#include "common/core/IdHolder.h"
#include "platform/ui/Twips.h"
#include "unit/Globals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmReflect::frmReflect(UnitGlobals& g, Beep& beep, QWidget* parent)
    : frmTransformDialog("Ανάκλαση", 4725, 2145, beep, parent)
    , G(g)
{
    setObjectName("frmReflect");
    // The buttons are made first because the tab order below starts from cmdCancel and cmdOk.
    AddCommandRow();
    Option1 = new QRadioButton("Οριζόντια", this);
    Option1->setObjectName("Option1");
    Option1->setGeometry(TwipsRect(240, 180, 3000, 285));
    Option2 = new QRadioButton("Κάθετη", this);
    Option2->setObjectName("Option2");
    Option2->setGeometry(TwipsRect(240, 540, 3000, 285));
    AddText("Label1", "Απόσταση:", 240, 1020, 1200);
    // Without a key filter letters can be typed here too; ValidateInput then disables OK until the
    // text is a number again.
    txtAmount = AddField("txtAmount", 1500, 960, 735, 5, KeyRule::None);
    setTabOrder(cmdCancel, cmdOk);
    setTabOrder(cmdOk, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, txtAmount);
    SetActivationField(txtAmount);

    Option1->setChecked(true);
    txtAmount->setText("50");
    ValidateInput();
}

void frmReflect::ValidateInput()
{
    if (cmdOk)
        cmdOk->setEnabled(HoldsWholeNumber(txtAmount));
}

void frmReflect::Commit()
{
    G.ParamX = WholeNumber(txtAmount);
    if (ReturnObject)
        ReturnObject->SetId(Option1->isChecked() ? 1 : 2);
}
