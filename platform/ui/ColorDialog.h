#pragma once
// The common colour dialog, opened on a given colour. Behind an interface
// so tests can answer it.

#include "platform/gdi/Color.h"

class QWidget;

class IColorDialog {
public:
    virtual ~IColorDialog() = default;
    // Shows the dialog modally, opening on crColor. True with the chosen
    // colour in crColor; false, crColor untouched, when it was cancelled or
    // could not be shown.
    virtual bool ShowColor(QWidget* parent, COLORREF& crColor) = 0;
};

// Qt's own colour dialog (not the desktop's native one).
class QtColorDialog : public IColorDialog {
public:
    bool ShowColor(QWidget* parent, COLORREF& crColor) override;
};
