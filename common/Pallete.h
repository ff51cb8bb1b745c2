#pragma once
// The colour palette of Unit and Mosaic: 28 colour cells and a swatch box
// painted into the main window's picPallete. The Pallete holds the cells'
// colours, the cell rectangles as last painted and the two swatch colours;
// one instance lives in each main window (frmMainBase::Palette).
//
// Layout in picPallete's pixels (right and bottom exclusive): row i of 14
// holds cell 2i at (2, 17i + 2, 17, 17i + 17) and cell 2i + 1 at
// (19, 17i + 2, 34, 17i + 17); the swatch box is (2, 240, 34, 272), the fill
// swatch (14, 252, 29, 267) and the outline swatch, drawn over it,
// (6, 244, 21, 259).
//
// The swatches only mirror the drawing attributes OutlineColor and
// FillColor; the palette's events keep the two equal.

#include "platform/gdi/GdiObjects.h"

#include <QPoint>

#include <array>

class DeviceContext;
class frmMainBase;

class Pallete {
public:
    static constexpr int CellCount = 28;

    // The start colours; cells 11 and 16 are alike. Black outline and white
    // fill swatches.
    void InitPalette();

    COLORREF GetOutlineColor() const { return SwatchOutlineColor; }
    COLORREF GetFillColor() const { return SwatchFillColor; }
    // Set the swatch only; nothing is repainted.
    void SetOutlineColor(COLORREF color) { SwatchOutlineColor = color; }
    void SetFillColor(COLORREF color) { SwatchFillColor = color; }

    // Cell colours by index 0..27; other indices read as black and are
    // never written.
    COLORREF GetPaletteColor(int nIndex) const;
    void SetPaletteColor(int nIndex, COLORREF color);

    // The first cell (in index order) whose painted rectangle holds the
    // point, or -1. No cell is hit before the first paint.
    int PaletteHitTest(QPoint point) const;

    // Painting on picPallete's picture: the cells (each filled, then a soft
    // sunken edge, its rectangle recorded) and the swatch box (workspace
    // colour with a soft sunken edge, then the fill and the outline swatch
    // with raised edges).
    void PaintPaletteCells(DeviceContext& dc);
    void PaintCurrentColors(DeviceContext& dc, COLORREF workspaceColor);

    std::array<COLORREF, CellCount> PaletteColors{};
    std::array<RECT, CellCount> PaletteCells{};
    COLORREF SwatchOutlineColor = RGB(0, 0, 0);
    COLORREF SwatchFillColor = RGB(0, 0, 0);
};

// The routines the programs call with their main window: paint the whole
// palette (cells, then swatches), or one part, into picPallete at once.
void PaintPalette(frmMainBase& main);
void PaintPaletteCells(frmMainBase& main);
void PaintCurrentColors(frmMainBase& main);
// The same into picPallete's picture without asking for a repaint, for the
// box's own paint handler.
void DrawPalette(frmMainBase& main, bool bCells, bool bSwatches);
