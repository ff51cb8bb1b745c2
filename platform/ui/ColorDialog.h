#pragma once
// The common colour dialog, opened on a given colour (the platform's flag
// 1): the caller writes Color and shows the dialog. On OK, Color holds the
// colour chosen and the result is true; a cancel, or a dialog that could
// not be shown, returns false and leaves Color as it was.

#include "platform/gdi/Color.h"

class QWidget;

class ColorDialog {
public:
    virtual ~ColorDialog() = default;

    COLORREF Color = RGB(0, 0, 0);

    virtual bool ShowColor(QWidget* pOwner) = 0;
};
