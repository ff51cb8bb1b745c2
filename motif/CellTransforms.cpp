#include "motif/CellTransforms.h"

#include "common/DocumentCommands.h"
#include "common/UndoPicture.h"
#include "common/core/Mirror.h"
#include "common/core/PictureMemory.h"
#include "common/core/Rotate.h"
#include "motif/Cells.h"
#include "motif/frmMain.h"

#include <functional>
#include <utility>

namespace {
// The frame every cell command shares: the undo picture, the hourglass,
// the change of the cell when there is one, the modified document.
void ChangeCell(frmMain& form, int nCell, const std::function<void(const QRect&)>& change)
{
    if (!form.OwnCanvas())
        return;
    SaveUndo(form);
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    if (const std::optional<QRect> cell = CellRect(nCell, form.MotifSize())) {
        change(*cell);
        form.picCanvas->update();
    }
    form.G.Modified = true;
    UpdateCaption(form);
    pointer.Restore();
}
}

void MirrorCellPixels(frmMain& form, const QRect& cell, bool bLeftRight)
{
    if (bLeftRight)
        MirrorLeftRight(form.picCanvas->Image, cell);
    else
        MirrorTopBottom(form.picCanvas->Image, cell);
}

void TurnCellPixels(frmMain& form, const QRect& cell)
{
    QImage& canvas = form.picCanvas->Image;
    // A square cell within the canvas, as every cell is while the command
    // is enabled, turns in place: no picture beside the canvas.
    if (TurnSquareInPlace(canvas, cell))
        return;
    const QRect block = cell & canvas.rect();
    if (block.isEmpty())
        return;
    // The cell is turned straight out of the canvas (a view of its pixels,
    // no copy) into picTemp2, w x h, and copied back from there.
    QImage view(canvas.scanLine(block.y()) + qsizetype(block.x()) * 4, block.width(), block.height(),
                canvas.bytesPerLine(), QImage::Format_RGB32);
    // The scratch picture of the last turn is used again: turns of a large
    // cell then take no fresh memory.
    if (form.picTemp2.size() != cell.size() || !form.picTemp2.isDetached())
        form.picTemp2 = NewPicture(cell.width(), cell.height());
    if (form.picTemp2.isNull())
        return;
    // A square cell within the canvas is covered whole by its turned pixels.
    if (block.size() != cell.size() || cell.width() != cell.height())
        form.picTemp2.fill(form.CanvasBackColor());
    DeviceContext source(view);
    DeviceContext turned(form.picTemp2);
    RotateImage90(turned, cell.width() - 1, cell.height() - 1, source);
    // A cell that is the whole canvas (layout 1, as after a pattern) swaps
    // pictures with the scratch instead of being copied back.
    if (cell == canvas.rect()) {
        std::swap(canvas, form.picTemp2);
        return;
    }
    DeviceContext to(canvas);
    to.BitBlt(cell.x(), cell.y(), cell.width(), cell.height(), turned, 0, 0);
}

void ReflectCellVertical(frmMain& form, int nCell)
{
    ChangeCell(form, nCell, [&form](const QRect& cell) { MirrorCellPixels(form, cell, true); });
}

void ReflectCellHorizontal(frmMain& form, int nCell)
{
    ChangeCell(form, nCell, [&form](const QRect& cell) { MirrorCellPixels(form, cell, false); });
}

void RotateCell90(frmMain& form, int nCell)
{
    ChangeCell(form, nCell, [&form](const QRect& cell) { TurnCellPixels(form, cell); });
}
