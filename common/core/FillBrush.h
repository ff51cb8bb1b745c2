#pragma once
// The brush for a fill style of the drawing attributes: 0 hollow (paints
// nothing), 1 solid in the colour, 2 to 7 the six hatches (hatch kind =
// style - 2) in the colour. The brush is a plain value; the caller selects
// it, draws, and lets it go.

#include "platform/gdi/GdiObjects.h"

#include <cstdint>

Brush CreateFillBrush(int32_t dwFillStyle, COLORREF dwFillColor);
