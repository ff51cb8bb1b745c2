/*
 * Runs Qt's own colour dialog modally and writes the choice through the caller's reference only
 * after OK with a valid colour, so a cancel changes nothing.
 */
#include "platform/ui/ColorDialog.h"

#include <QColorDialog>

bool QtColorDialog::ShowColor(QWidget* parent, COLORREF& crColor)
{
    QColorDialog dlg(ToQColor(crColor), parent);
    dlg.setObjectName("dlgCommon");
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dlg.selectedColor();
    if (!chosen.isValid())
        return false;
    crColor = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}
