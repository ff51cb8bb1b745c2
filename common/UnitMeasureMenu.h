#pragma once
// The unit-measure submenu Unit and Mosaic put in their size menu:
// mnuSizeSizeUnit "Μοναδιαία Μέτρηση" with the check items
// mnuSizeSizeUnit100X "100X", mnuSizeSizeUnit10X "10X", mnuSizeSizeUnit1X
// "1X", mnuSizeSizeUnit010X "0,10X" and mnuSizeSizeUnitOff "Χωρίς" (checked
// at start), in that order.

#include <array>
#include <functional>

class frmMainBase;
class QAction;
class QMenu;

using UnitMeasureItems = std::array<QAction*, 5>;

// Adds the submenu to form's mnuSize and fills items in the order above; a
// click on item n (0 to 4) calls onClick(n).
QMenu* AddUnitMeasureMenu(frmMainBase& form, UnitMeasureItems& items, const std::function<void(int)>& onClick);
// Item nItem (0 to 4) chosen: the first four set bUseUnits and their scale,
// "Χωρίς" clears bUseUnits and keeps the scale; only that item stays checked.
void ChooseUnitMeasure(const UnitMeasureItems& items, int nItem, bool& bUseUnits, double& dUnitScale);
