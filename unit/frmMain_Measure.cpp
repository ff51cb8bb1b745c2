// frmMain: the measurement menus, which choose the measures of the
// read-out, its number of decimals and the unit of lengths and areas.

#include "unit/frmMain.h"

#include "common/UnitMeasureMenu.h"
#include "unit/EditCommands.h"
#include "unit/Measure.h"

#include <QAction>
#include <QMenu>

namespace {
// The starting mark is set before the caller connects triggered, and setChecked would not emit
// that signal anyway, so building a menu runs no command.
QAction* AddCheckItem(QMenu* menu, const QString& sName, const QString& sCaption, bool bChecked)
{
    QAction* item = menu->addAction(sCaption);
    item->setObjectName(sName);
    item->setCheckable(true);
    item->setChecked(bChecked);
    return item;
}

// bFlag refers to the field in G. Qt has already flipped the item's mark when the click arrives;
// setting it again from the flag makes the flag decide, should the two ever differ. The flag
// changes before the refresh that reads it.
void ToggleMeasure(frmMain& form, bool& bFlag, QAction* item)
{
    bFlag = !bFlag;
    item->setChecked(bFlag);
    UpdateEditCommands(form);
}

// Only item nIndex of the list keeps its check mark.
template <size_t N>
void CheckOnly(const std::array<QAction*, N>& items, int nIndex)
{
    // Clicking the item that is already checked makes Qt uncheck it; this loop checks it again, so
    // one choice stays marked. An nIndex outside the list would clear them all.
    for (size_t i = 0; i < N; ++i)
        items[i]->setChecked(static_cast<int>(i) == nIndex);
}
}

void frmMain::BuildMeasureMenus()
{
    // Needs mnuCalculate, so BuildMenus creates that menu before it calls this method.
    const auto addMeasure = [this](const char* sName, const char* sCaption, void (frmMain::*fnClick)()) {
        QAction* item = AddCheckItem(mnuCalculate, sName, QString::fromUtf8(sCaption), false);
        connect(item, &QAction::triggered, this, fnClick);
        return item;
    };
    mnuCalculateLength = addMeasure("mnuCalculateLength", "Μήκος", &frmMain::mnuCalculateLength_Click);
    mnuCalculateCircumference =
        addMeasure("mnuCalculateCircumference", "Περίμετρος", &frmMain::mnuCalculateCircumference_Click);
    mnuCalculateArea = addMeasure("mnuCalculateArea", "Εμβαδόν", &frmMain::mnuCalculateArea_Click);
    mnuCalculateAngle = addMeasure("mnuCalculateAngle", "Γωνία", &frmMain::mnuCalculateAngle_Click);

    mnuDecimalPlaces = mnuSize->addMenu(QStringLiteral("Δεκαδικά Ψηφία"));
    mnuDecimalPlaces->setObjectName("mnuDecimalPlaces");
    // n is captured by value, so each item keeps its own digit. The mark on 0 is set without a
    // click, so G.DecimalPlaces must start at 0 to match.
    for (int n = 0; n < 6; ++n) {
        QAction* item = AddCheckItem(mnuDecimalPlaces, QString("mnuDecimalPlaces%1").arg(n), QString::number(n), n == 0);
        connect(item, &QAction::triggered, this, [this, n] { mnuDecimalPlaces_Click(n); });
        mnuDecimalPlacesItems[static_cast<size_t>(n)] = item;
    }

    mnuSizeSizeUnit = AddUnitMeasureMenu(*this, mnuSizeSizeUnitItems, [this](int n) { mnuSizeSizeUnit_Click(n); });
}

void frmMain::mnuCalculateLength_Click()
{
    ToggleMeasure(*this, G.MeasureLength, mnuCalculateLength);
}

void frmMain::mnuCalculateCircumference_Click()
{
    ToggleMeasure(*this, G.MeasureCircumference, mnuCalculateCircumference);
}

void frmMain::mnuCalculateArea_Click()
{
    ToggleMeasure(*this, G.MeasureArea, mnuCalculateArea);
}

void frmMain::mnuCalculateAngle_Click()
{
    ToggleMeasure(*this, G.MeasureAngle, mnuCalculateAngle);
}

void frmMain::mnuDecimalPlaces_Click(int nIndex)
{
    G.DecimalPlaces = nIndex;
    CheckOnly(mnuDecimalPlacesItems, nIndex);
    // The digits affect only the read-out's text, so the edit commands are not refreshed as they
    // are for a measure or a unit.
    ShowMeasurements(*this);
}

void frmMain::mnuSizeSizeUnit_Click(int nIndex)
{
    // Comes before the refresh, which has to see the new unit and scale.
    ChooseUnitMeasure(mnuSizeSizeUnitItems, nIndex, G.UseUnits, G.UnitScale);
    UpdateEditCommands(*this);
}
