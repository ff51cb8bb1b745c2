/*
 * Builds the controls' font; the fractional size needs setPointSizeF, as setPointSize takes whole
 * points.
 */
#include "platform/ui/WindowFont.h"

QFont WindowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(7.5);
    return font;
}
