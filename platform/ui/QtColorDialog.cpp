/*
 * Opens Qt's colour dialog on the Color field and overwrites that field only after OK with a valid
 * colour, so a cancel keeps it.
 */
#include "platform/ui/QtColorDialog.h"

#include <QColorDialog>

bool QtColorDialog::ShowColor(QWidget* pOwner)
{
    QColorDialog dlg(ToQColor(Color), pOwner);
    dlg.setObjectName("dlgCommon");
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dlg.selectedColor();
    if (!chosen.isValid())
        return false;
    Color = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}
