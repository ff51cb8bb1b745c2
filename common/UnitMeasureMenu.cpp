/*
 * Builds the unit-measure submenu from a fixed table and applies a choice from it to the caller's
 * variables. The table index is the item number throughout: in the items array, in the click
 * callback and in ChooseUnitMeasure.
 */
#include "common/UnitMeasureMenu.h"

#include "common/frmMainBase.h"

#include <QAction>
#include <QMenu>

namespace {
struct UnitItem {
    const char* Name;
    const char* Caption;
    double Scale;  // 0: units off, the scale kept
};

constexpr UnitItem UnitItems[] = {
    {"mnuSizeSizeUnit100X", "100X", 100},
    {"mnuSizeSizeUnit10X", "10X", 10},
    {"mnuSizeSizeUnit1X", "1X", 1},
    {"mnuSizeSizeUnit010X", "0,10X", 0.1},
    {"mnuSizeSizeUnitOff", "Χωρίς", 0},
};
}

QMenu* AddUnitMeasureMenu(frmMainBase& form, UnitMeasureItems& items, const std::function<void(int)>& onClick)
{
    QMenu* menu = form.mnuSize->addMenu(QStringLiteral("Μοναδιαία Μέτρηση"));
    menu->setObjectName("mnuSizeSizeUnit");
    for (int n = 0; n < 5; ++n) {
        const UnitItem& info = UnitItems[n];
        QAction* item = form.AddMenuItem(menu, info.Name, QString::fromUtf8(info.Caption), true);
        item->setChecked(info.Scale == 0);
        // The lambda holds its own copy of onClick, so the caller's may go away; with form as
        // context, the connection ends when form is destroyed.
        QObject::connect(item, &QAction::triggered, &form, [onClick, n] { onClick(n); });
        items[static_cast<size_t>(n)] = item;
    }
    return menu;
}

void ChooseUnitMeasure(const UnitMeasureItems& items, int nItem, bool& bUseUnits, double& dUnitScale)
{
    if (nItem < 0 || nItem >= 5)
        return;
    const double scale = UnitItems[nItem].Scale;
    bUseUnits = scale != 0;
    if (bUseUnits)
        dUnitScale = scale;
    // Setting every item also checks again a chosen item that the click itself had just unchecked.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setChecked(static_cast<int>(i) == nItem);
}
