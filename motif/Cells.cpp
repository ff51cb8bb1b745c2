/*
 * Maps cell numbers to places on the canvas and canvas pixels back to cell numbers, and uses both
 * to run the selection and to build a layout. A click enters at SelectCell, which hit-tests the
 * pixel, places the frame and then refreshes the edit commands. SetLayout builds a blank canvas
 * and fills it from picTransfer through the same cell origins. It takes the layout as an argument
 * and does not itself store it in CurrentTool, which the hit test reads, so the two must agree.
 */
#include "motif/Cells.h"

#include "motif/frmMain.h"
#include "platform/gdi/DeviceContext.h"

#include <QAction>

#include <algorithm>

namespace {
// The canvas size of a layout in cells across and down.
std::optional<QSize> LayoutCells(int nLayout)
{
    switch (nLayout) {
    case 1: return QSize(1, 1);
    case 2: return QSize(2, 1);
    case 3: return QSize(1, 2);
    case 4: return QSize(2, 2);
    default: return std::nullopt;
    }
}

// The cells of each layout in the order SetLayout copies into them.
constexpr int kLayoutCells[4][4] = {{1, 0, 0, 0}, {2, 3, 0, 0}, {4, 5, 0, 0}, {6, 7, 8, 9}};
}

std::optional<QPoint> CellOrigin(int nCell, QSize motif)
{
    // For a 40 x 30 motif, cell 7 starts at (40, 0), cell 8 at (0, 30) and cell 9 at (40, 30).
    switch (nCell) {
    case 1:
    case 2:
    case 4:
    case 6: return QPoint(0, 0);
    case 3:
    case 7: return QPoint(motif.width(), 0);
    case 5:
    case 8: return QPoint(0, motif.height());
    case 9: return QPoint(motif.width(), motif.height());
    default: return std::nullopt;
    }
}

std::optional<QRect> CellRect(int nCell, QSize motif)
{
    const std::optional<QPoint> origin = CellOrigin(nCell, motif);
    if (!origin)
        return std::nullopt;
    return QRect(*origin, motif);
}

int HitTestCell(frmMain& form, int nX, int nY)
{
    const QSize motif = form.MotifSize();
    // The comparison is strict: with a motif 40 wide, x = 39 is left and x = 40 is already right.
    const bool bLeft = nX < motif.width();
    const bool bTop = nY < motif.height();
    switch (form.G.CurrentTool) {
    case 1: return 1;
    case 2: return bLeft ? 2 : 3;
    case 3: return bTop ? 4 : 5;
    case 4: return bTop ? (bLeft ? 6 : 7) : (bLeft ? 8 : 9);
    default: return 0;
    }
}

void MoveSelectionFrame(frmMain& form, int nCell)
{
    const QSize motif = form.MotifSize();
    const std::optional<QPoint> origin = CellOrigin(nCell, motif);
    if (!origin)
        return;
    // The frame stands 3 pixels inside the cell; a motif too small for that
    // is framed at its own bounds.
    if (motif.width() < 5 || motif.height() < 5)
        form.shpSelect.Move(origin->x(), origin->y(), std::max(motif.width(), 1), std::max(motif.height(), 1));
    else
        form.shpSelect.Move(origin->x() + 3, origin->y() + 3, motif.width() - 5, motif.height() - 5);
    form.picCanvas->update();
}

void SelectCell(frmMain& form, int nX, int nY)
{
    MotifGlobals& g = form.G;
    if (!g.SelectionEnabled)
        return;
    const int nCell = HitTestCell(form, nX, nY);
    // SelectedCell outlives a hidden frame, so clicking the same cell after SetLayout shows the
    // frame again.
    if (nCell != g.SelectedCell) {
        g.SelectedCell = nCell;
        MoveSelectionFrame(form, nCell);
        form.shpSelect.Visible = true;
    } else {
        // The number alone does not fix the frame's bounds: they are worked out again from the
        // motif's present size.
        MoveSelectionFrame(form, nCell);
        form.shpSelect.Visible = !form.shpSelect.Visible;
    }
    form.picCanvas->update();
    UpdateEditCommands(form);
}

bool SetLayout(frmMain& form, int nLayout)
{
    MotifGlobals& g = form.G;
    form.mnuEditUndo->setEnabled(false);
    const QSize motif = form.MotifSize();
    const std::optional<QSize> cells = LayoutCells(nLayout);
    QImage canvasPicture;
    bool bNoMemory = false;
    if (cells) {
        canvasPicture = form.BlankPicture(motif.width() * cells->width(), motif.height() * cells->height());
        // A canvas whose memory cannot be had is not built: the old one stays.
        bNoMemory = canvasPicture.isNull();
        if (bNoMemory)
            form.MsgBox(NoMemoryMessage(), StyleExclamationOk);
    }
    if (cells && !bNoMemory) {
        // The size is read before the picture is moved into the canvas below.
        g.CanvasSizeX = canvasPicture.width();
        g.CanvasSizeY = canvasPicture.height();
        form.picCanvas->Image = std::move(canvasPicture);
        UpdateCanvasPanel(form);
        form.CalculateSize();
        DeviceContext canvas(form.picCanvas->Image);
        DeviceContext source(form.picTransfer);
        // The index is in range because cells is set only for layouts 1 to 4. The zeros that pad a
        // row have no origin and are skipped, so layout 3 copies to cells 4 and 5 only.
        for (int nCell : kLayoutCells[nLayout - 1]) {
            if (const std::optional<QPoint> origin = CellOrigin(nCell, motif))
                canvas.BitBlt(origin->x(), origin->y(), motif.width(), motif.height(), source, 0, 0);
        }
        form.picCanvas->update();
    }
    form.shpSelect.Visible = false;
    form.picCanvas->update();
    UpdateEditCommands(form);
    // A layout number outside 1 to 4 also returns true, as no allocation was tried.
    return !bNoMemory;
}
