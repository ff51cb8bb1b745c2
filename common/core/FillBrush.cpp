/*
 * Turns a fill style into a brush value; style 5, for example, asks for hatch kind 3.
 */
#include "common/core/FillBrush.h"

Brush CreateFillBrush(int32_t dwFillStyle, COLORREF dwFillColor)
{
    if (dwFillStyle == 0)
        return NullBrush();
    if (dwFillStyle == 1)
        return CreateSolidBrush(dwFillColor);
    return CreateHatchBrush(dwFillStyle - 2, dwFillColor);
}
