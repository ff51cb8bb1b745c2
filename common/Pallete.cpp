/*
 * Paints a grid of colour cells and a box with two swatches into a stored picture, and finds the
 * cell under a point. Painting the cells also records their rectangles, and the hit test reads
 * those records rather than working out the layout again. The window-level routines all go through
 * DrawPalette, which paints the picture, and then ask the box to show it.
 */
#include "common/Pallete.h"

#include "common/frmMainBase.h"
#include "platform/gdi/DeviceContext.h"

namespace {
constexpr RECT kSwatchBox{2, 240, 34, 272};
constexpr RECT kFillSwatch{14, 252, 29, 267};
constexpr RECT kOutlineSwatch{6, 244, 21, 259};

RECT CellRect(int nIndex)
{
    // Two cells to a row, 15 pixels square at a pitch of 17. Index 5 is row 2, right column: (19,
    // 36, 34, 51). The last cell, 27, ends at 238, just above the swatch box at 240.
    const int nRow = nIndex / 2;
    const int nLeft = nIndex % 2 == 0 ? 2 : 19;
    return RECT{nLeft, 17 * nRow + 2, nLeft + 15, 17 * nRow + 17};
}

void FillSolid(DeviceContext& dc, const RECT& rect, COLORREF color)
{
    dc.FillRect(rect, CreateSolidBrush(color));
}
}

void Pallete::InitPalette()
{
    PaletteColors = {
        RGB(255, 255, 255), RGB(0, 0, 0),     RGB(192, 192, 192), RGB(128, 128, 128),
        RGB(255, 0, 0),     RGB(128, 0, 0),   RGB(255, 255, 0),   RGB(128, 128, 0),
        RGB(0, 255, 0),     RGB(0, 128, 0),   RGB(0, 255, 255),   RGB(0, 128, 128),
        RGB(0, 0, 255),     RGB(0, 0, 128),   RGB(255, 0, 255),   RGB(128, 0, 128),
        RGB(0, 128, 128),   RGB(128, 128, 64), RGB(0, 255, 128),  RGB(0, 64, 64),
        RGB(128, 255, 255), RGB(0, 128, 255), RGB(128, 128, 255), RGB(0, 64, 128),
        RGB(255, 0, 128),   RGB(64, 0, 255),  RGB(255, 128, 64),  RGB(128, 64, 0),
    };
    SwatchOutlineColor = RGB(0, 0, 0);
    SwatchFillColor = RGB(255, 255, 255);
}

COLORREF Pallete::GetPaletteColor(int nIndex) const
{
    // The -1 that PaletteHitTest gives for a miss can be passed in here and reads as black.
    return nIndex >= 0 && nIndex < CellCount ? PaletteColors[nIndex] : RGB(0, 0, 0);
}

void Pallete::SetPaletteColor(int nIndex, COLORREF color)
{
    if (nIndex >= 0 && nIndex < CellCount)
        PaletteColors[nIndex] = color;
}

int Pallete::PaletteHitTest(QPoint point) const
{
    for (int i = 0; i < CellCount; ++i) {
        const RECT& r = PaletteCells[i];
        // Right and bottom are exclusive: (16, 2) hits cell 0, while (17, 2) falls in the gap
        // between the columns and hits none.
        if (point.x() >= r.left && point.x() < r.right && point.y() >= r.top && point.y() < r.bottom)
            return i;
    }
    return -1;
}

void Pallete::PaintPaletteCells(DeviceContext& dc)
{
    for (int i = 0; i < CellCount; ++i) {
        const RECT rect = CellRect(i);
        FillSolid(dc, rect, PaletteColors[i]);
        dc.DrawEdge(rect, EDGE_SUNKEN, BF_RECT | BF_SOFT);
        PaletteCells[i] = rect;
    }
}

void Pallete::PaintCurrentColors(DeviceContext& dc, COLORREF workspaceColor)
{
    FillSolid(dc, kSwatchBox, workspaceColor);
    dc.DrawEdge(kSwatchBox, EDGE_SUNKEN, BF_RECT | BF_SOFT);
    FillSolid(dc, kFillSwatch, SwatchFillColor);
    dc.DrawEdge(kFillSwatch, EDGE_RAISED, BF_RECT);
    // Must follow the fill swatch, because the two overlap from (14, 252) to (21, 259) and the
    // later one covers the earlier.
    FillSolid(dc, kOutlineSwatch, SwatchOutlineColor);
    dc.DrawEdge(kOutlineSwatch, EDGE_RAISED, BF_RECT);
}

namespace {
// picPallete's picture, sized to the box; its background as the box shows
// it where nothing is painted.
QImage& PalleteImage(frmMainBase& main)
{
    PictureBox* box = main.picPallete;
    // A new size discards the old picture whole, so both cells and swatches have to be painted
    // again before the box is complete.
    if (box->Image.size() != box->size()) {
        box->Image = QImage(box->size(), QImage::Format_RGB32);
        box->Image.fill(box->palette().color(QPalette::Window));
    }
    return box->Image;
}

COLORREF WorkspaceColor(const frmMainBase& main)
{
    // The application workspace, as picBack shows it.
    const QColor c = main.picBack->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}
}

// Leaves out update() on purpose: called from the box's paint handler, it would schedule another
// paint event each time.
void DrawPalette(frmMainBase& main, bool bCells, bool bSwatches)
{
    if (!main.picPallete)
        return;
    DeviceContext dc(PalleteImage(main));
    if (bCells)
        main.Palette.PaintPaletteCells(dc);
    if (bSwatches)
        main.Palette.PaintCurrentColors(dc, WorkspaceColor(main));
}

void PaintPaletteCells(frmMainBase& main)
{
    DrawPalette(main, true, false);
    if (main.picPallete)
        main.picPallete->update();
}

void PaintCurrentColors(frmMainBase& main)
{
    DrawPalette(main, false, true);
    if (main.picPallete)
        main.picPallete->update();
}

void PaintPalette(frmMainBase& main)
{
    DrawPalette(main, true, true);
    if (main.picPallete)
        main.picPallete->update();
}
