#pragma once
// The colour dialog service on Qt's own (not the desktop's native) dialog.

#include "platform/ui/ColorDialog.h"

class QtColorDialog : public ColorDialog {
public:
    bool ShowColor(QWidget* pOwner) override;
};
