#include "unit/GridDots.h"

#include "platform/gdi/DeviceContext.h"
#include "unit/Globals.h"

void DrawGridDots(DeviceContext& hdc, const UnitGlobals& g)
{
    if (g.GridSizeX <= 0 || g.GridSizeY <= 0)
        return;
    const Pen previous = hdc.SelectPen(BlackPen());
    for (int y = 0; y <= g.CanvasSizeY; y += g.GridSizeY) {
        for (int x = 0; x <= g.CanvasSizeX; x += g.GridSizeX) {
            // A one-pixel line leaves out its last pixel: this sets (x, y).
            hdc.MoveToEx(x, y);
            hdc.LineTo(x + 1, y);
        }
    }
    hdc.SelectPen(previous);
}
