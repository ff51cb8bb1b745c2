/*
 * Answers a single press on the canvas, either by painting an area or by taking a colour from it.
 * The button selects the outline or the fill colour in the form's globals: FillArea reads that
 * colour and draws into the canvas picture, PickColor replaces it and refreshes the palette. Both
 * work on the picture itself, in which the grid lines are not drawn.
 */
#include "mosaic/FillTools.h"

#include "common/DocumentCommands.h"
#include "common/Pallete.h"
#include "common/UndoPicture.h"
#include "common/core/FillBrush.h"
#include "mosaic/frmMain.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/InputCodes.h"

namespace {
constexpr COLORREF GridColor = RGB(220, 220, 220);

// The colour the press works with: the outline colour for the left
// button, the fill colour for the right; none for any other.
bool ButtonColor(const MosaicGlobals& g, int nButton, COLORREF& color)
{
    if (nButton == LeftButton)
        color = g.OutlineColor;
    else if (nButton == RightButton)
        color = g.FillColor;
    else
        return false;
    return true;
}
}

void FillArea(frmMain& form, int nButton, int nX, int nY)
{
    SaveUndo(form);
    const MosaicGlobals& g = form.G;
    COLORREF color = 0;
    // The grid sizes are divisors below, so zero must not get past here; the test holds for the
    // flood fill too.
    if (!ButtonColor(g, nButton, color) || g.GridSizeX <= 0 || g.GridSizeY <= 0)
        return;
    // Integer division drops the remainder and gives the square's corner: with a grid of 20, a
    // press at 47 gives 40.
    const int left = g.GridSizeX * (nX / g.GridSizeX);
    const int top = g.GridSizeY * (nY / g.GridSizeY);

    DeviceContext hdc(form.picCanvas->Image);
    if (g.ShowGrid) {
        // Pen and brush share one colour, so the square's border does not stand out from its
        // inside.
        const Pen oldPen = hdc.SelectPen(CreatePen(1, color));
        const Brush oldBrush = hdc.SelectBrush(CreateFillBrush(1, color));
        hdc.Rectangle(left, top, left + g.GridSizeX, top + g.GridSizeY);
        hdc.SelectPen(oldPen);
        hdc.SelectBrush(oldBrush);
    } else {
        const Brush oldBrush = hdc.SelectBrush(CreateSolidBrush(color));
        hdc.ExtFloodFill(nX, nY, hdc.GetPixel(nX, nY), FLOODFILLSURFACE);
        hdc.SelectBrush(oldBrush);
    }
    SetModified(form, true);
    form.RepaintCanvas();
}

void PickColor(frmMain& form, int nButton, int nX, int nY)
{
    MosaicGlobals& g = form.G;
    const QImage& picture = form.picCanvas->Image;
    // Off the picture the canvas shows no colour to take.
    if (nX < 0 || nY < 0 || nX >= picture.width() || nY >= picture.height())
        return;
    // A grid line lies on the last column or row of its square: with a size of 20, on pixels 19,
    // 39 and 59. The picture's own pixel there is hidden by the line, so the line's colour is
    // taken.
    const bool bOnGridLine = g.ShowGrid && g.GridSizeX > 0 && g.GridSizeY > 0
        && ((nX + 1) % g.GridSizeX == 0 || (nY + 1) % g.GridSizeY == 0);
    const COLORREF shown = bOnGridLine ? GridColor : FromQRgb(picture.pixel(nX, nY));
    if (nButton == LeftButton) {
        g.OutlineColor = shown;
        form.Palette.SetOutlineColor(g.OutlineColor);
    } else if (nButton == RightButton) {
        g.FillColor = shown;
        form.Palette.SetFillColor(g.FillColor);
    } else {
        return;
    }
    PaintPalette(form);
}
