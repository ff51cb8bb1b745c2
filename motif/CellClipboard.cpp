#include "motif/CellClipboard.h"

#include "common/DocumentCommands.h"
#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "motif/Cells.h"
#include "motif/frmMain.h"
#include "platform/desktop/Clipboard.h"
#include "platform/gdi/DeviceContext.h"

#include <QAction>
#include <QFile>

namespace {
// The cell's pixels in picTemp2 (w x h, blank where the cell leaves the
// canvas), on their way to the clipboard.
void LiftCell(frmMain& form, const QRect& cell)
{
    form.picTemp2 = form.BlankPicture(cell.width(), cell.height());
    DeviceContext to(form.picTemp2);
    DeviceContext from(form.picCanvas->Image);
    to.BitBlt(0, 0, cell.width(), cell.height(), from, cell.x(), cell.y());
}

void MarkModified(frmMain& form)
{
    form.G.Modified = true;
    UpdateCaption(form);
}
}

void CutCell(frmMain& form, int nCell)
{
    if (!form.OwnCanvas())
        return;
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    if (const std::optional<QRect> cell = CellRect(nCell, form.MotifSize())) {
        LiftCell(form, *cell);
        // The cell takes the background colour, as a blank cell copied in.
        DeviceContext canvas(form.picCanvas->Image);
        Brush blank;
        blank.Color = FromQRgb(form.CanvasBackColor().rgb());
        canvas.FillRect(RECT{cell->left(), cell->top(), cell->left() + cell->width(), cell->top() + cell->height()},
                        blank);
        form.Services().SystemClipboard->PutPicture(form.picTemp2);
        form.picCanvas->update();
    }
    MarkModified(form);
    pointer.Restore();
}

void CopyCell(frmMain& form, int nCell)
{
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    if (const std::optional<QRect> cell = CellRect(nCell, form.MotifSize())) {
        LiftCell(form, *cell);
        form.Services().SystemClipboard->PutPicture(form.picTemp2);
    }
    pointer.Restore();
}

void PasteCell(frmMain& form, int nCell)
{
    // Measured before it is decoded: a picture of another size, however
    // large, is refused without taking its memory.
    Clipboard& clipboard = *form.Services().SystemClipboard;
    const std::optional<QSize> size = clipboard.PictureSize();
    if (!size)
        return;
    if (*size != form.MotifSize()) {
        form.MsgBox("Ο Clipboard περιέχει εικόνα διαφορετικών διαστάσεων!", StyleExclamationOk);
        return;
    }
    std::optional<QImage> picture = clipboard.TakePicture(*size);
    if (!picture)
        return;
    if (picture->isNull()) {
        form.MsgBox(NoMemoryMessage(), StyleExclamationOk);
        return;
    }
    if (!form.OwnCanvas())
        return;
    form.picTemp2 = std::move(*picture);
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    if (const std::optional<QRect> cell = CellRect(nCell, form.MotifSize())) {
        DeviceContext canvas(form.picCanvas->Image);
        DeviceContext from(form.picTemp2);
        canvas.BitBlt(cell->x(), cell->y(), cell->width(), cell->height(), from, 0, 0);
        form.picCanvas->update();
    }
    MarkModified(form);
    pointer.Restore();
}

void EditUndo(frmMain& form)
{
    form.mnuEditUndo->setEnabled(false);
    // The scratch copy of the last undo picture goes first: a large canvas
    // is then held once by the canvas and once by the picture read back.
    form.picTemp1 = QImage();
    PictureRead read = ReadUndoPicture(form);
    if (!read.Loaded())
        return;
    const MotifGlobals& g = form.G;
    form.picTemp1 = std::move(read.Image);
    if (form.picTemp1.size() == QSize(g.CanvasSizeX, g.CanvasSizeY)) {
        form.picCanvas->Image = std::move(form.picTemp1);
    } else {
        // An open since the undo picture changed the canvas size: the
        // picture is shown from the top-left corner of the canvas as it is.
        QImage canvas = form.BlankPicture(g.CanvasSizeX, g.CanvasSizeY);
        if (canvas.isNull())
            return;
        DeviceContext to(canvas);
        DeviceContext from(form.picTemp1);
        to.BitBlt(0, 0, g.CanvasSizeX, g.CanvasSizeY, from, 0, 0);
        form.picCanvas->Image = std::move(canvas);
    }
    form.picTemp1 = QImage();
    form.shpSelect.Visible = false;
    UpdateEditCommands(form);
    UpdateCanvasPanel(form);
    form.G.Modified = true;
    UpdateCaption(form);
    form.picCanvas->update();
}
