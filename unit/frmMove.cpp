/*
 * Reads StartX and StartY once while the form is built and writes to G only in Commit, so edits
 * stay in the two fields until then.
 */
#include "unit/frmMove.h"

#include "common/core/IdHolder.h"
#include "unit/Globals.h"

#include <QLineEdit>
#include <QPushButton>

frmMove::frmMove(UnitGlobals& g, Beep& beep, QWidget* parent)
    : frmTransformDialog("Παράλληλη Μεταφορά", 4845, 1650, beep, parent)
    , G(g)
{
    setObjectName("frmMove");
    AddText("Label1", "Οριζόντια:", 240, 300, 1200);
    txtX = AddField("txtX", 1500, 240, 735, 4, KeyRule::Integer);
    AddText("Label3", "Μονάδες", 2355, 300, 1200);
    AddText("Label2", "Κάθετα:", 240, 720, 1200);
    txtY = AddField("txtY", 1500, 660, 735, 4, KeyRule::Integer);
    AddText("Label4", "Μονάδες", 2355, 720, 1200);
    AddCommandRow();
    SetActivationField(txtX);

    // Both fields and the button row must exist by now: filling a field runs ValidateInput, which
    // reads both fields and switches cmdOk.
    txtX->setText(QString::number(G.StartX));
    txtY->setText(QString::number(G.StartY));
    ValidateInput();
}

void frmMove::ValidateInput()
{
    if (cmdOk)
        cmdOk->setEnabled(HoldsWholeNumber(txtX) && HoldsWholeNumber(txtY));
}

void frmMove::Commit()
{
    G.ParamX = WholeNumber(txtX);
    G.ParamY = WholeNumber(txtY);
    if (ReturnObject)
        ReturnObject->SetId(0);
}
