#pragma once
// The common file dialog service on Qt's own (non-native) QFileDialog, so
// it behaves alike on every desktop: no overwrite prompt of its own, no
// default suffix, case-insensitive filters.

#include "platform/ui/CommonDialog.h"

#include <QStringList>

class QtCommonDialog : public CommonDialog {
public:
    bool ShowOpen(QWidget* pOwner) override;
    bool ShowSave(QWidget* pOwner) override;

    // The dialog's name filters for a Filter string: "Pictures
    // (*.bmp;*.gif)|*.bmp;*.gif" gives "Pictures (*.bmp *.gif)".
    static QStringList NameFilters(const QString& sFilter);

private:
    bool Show(QWidget* pOwner, bool bSave);
};
