#include "mosaic/EditCommands.h"

#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "mosaic/Selection.h"
#include "mosaic/frmMain.h"
#include "platform/desktop/Clipboard.h"
#include "platform/ui/Hourglass.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcEdit, "mosaic.edit")

const QString NoMemoryForPicture = QStringLiteral("Δεν υπάρχει αρκετή μνήμη για την εικόνα!");
const QString EnlargeQuestion = QStringLiteral("Tο bitmap ειναι μεγαλύτερο απο τον καμβά. Να μεγαλώσω τον κανβά?");

// A canvas picture of nWidth x nHeight in the canvas colour with `from` at
// its top-left corner, clipped; a null picture when its memory cannot be had.
QImage CanvasWith(const frmMain& form, int nWidth, int nHeight, QImage& from)
{
    QImage canvas(nWidth, nHeight, QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    canvas.fill(form.CanvasBackColor());
    CopyBlock(canvas, 0, 0, from, 0, 0, from.width(), from.height());
    return canvas;
}

// Asks before a picture larger than the canvas and grows the canvas on Yes.
// False when the larger canvas picture could not be allocated.
bool OfferToEnlarge(frmMain& form, int nWidth, int nHeight)
{
    MosaicGlobals& g = form.G;
    if (nWidth <= g.CanvasSizeX && nHeight <= g.CanvasSizeY)
        return true;
    if (form.MsgBox(EnlargeQuestion, StyleQuestionYesNo) != AnswerYes)
        return true;
    const int nNewX = std::max(g.CanvasSizeX, std::min(nWidth, MaxCanvasSide));
    const int nNewY = std::max(g.CanvasSizeY, std::min(nHeight, MaxCanvasSide));
    // The canvas grows only once its larger picture exists.
    QImage grown = CanvasWith(form, nNewX, nNewY, form.picCanvas->Image);
    if (grown.isNull()) {
        qCWarning(lcEdit) << "no memory for a canvas of" << nNewX << "x" << nNewY;
        return false;
    }
    form.picCanvas->Image = std::move(grown);
    g.CanvasSizeX = nNewX;
    g.CanvasSizeY = nNewY;
    UpdateSizePanels(form);
    form.CalculateSize();
    return true;
}
}

void EditCut(frmMain& form)
{
    HourglassShown wait(*form.Services().WaitPointer);
    LiftSelection(form);
    ClearSelectionBack(form);
    const FrameBand& frame = form.shpSelect;
    CopyBlock(form.picCanvas->Image, frame.Left, frame.Top, form.picSelectionBack, 0, 0, frame.Width, frame.Height);
    form.Services().SystemClipboard->PutPicture(form.picTemp2);
    // The cut pixels are gone from the selection too, also those it holds
    // off the canvas: dragged back, it brings none of them.
    form.picTemp2 = QImage();
    form.RepaintCanvas();
    form.G.Modified = true;
    UpdateCaption(form);
    UpdateEditCommands(form);
}

void EditCopy(frmMain& form)
{
    HourglassShown wait(*form.Services().WaitPointer);
    LiftSelection(form);
    form.Services().SystemClipboard->PutPicture(form.picTemp2);
    UpdateEditCommands(form);
}

void EditPaste(frmMain& form)
{
    // The clipboard may have changed since the watch last looked. Its
    // picture is measured before it is decoded: one whose pixels would take
    // more than the bound is refused without taking its memory.
    Clipboard& clipboard = *form.Services().SystemClipboard;
    const std::optional<QSize> size = clipboard.PictureSize();
    if (!size)
        return;
    if (qint64(size->width()) * size->height() * 4 > MaxPastedPictureBytes) {
        form.MsgBox(NoMemoryForPicture, StyleExclamationOk);
        return;
    }
    std::optional<QImage> picture = clipboard.TakePicture(*size);
    if (!picture)
        return;
    if (picture->isNull()) {
        form.MsgBox(NoMemoryForPicture, StyleExclamationOk);
        return;
    }
    form.picTransfer = std::move(*picture);
    if (!OfferToEnlarge(form, form.picTransfer.width(), form.picTransfer.height())) {
        form.picTransfer = QImage();
        form.MsgBox(NoMemoryForPicture, StyleExclamationOk);
        return;
    }
    MosaicGlobals& g = form.G;
    const int w = std::min(form.picTransfer.width(), g.CanvasSizeX);
    const int h = std::min(form.picTransfer.height(), g.CanvasSizeY);

    ChooseSelectTool(form);
    SetSelection(form, 0, 0, w, h);
    UpdateEditCommands(form);

    HourglassShown wait(*form.Services().WaitPointer);
    ClearSelectionBack(form);
    CopyBlock(form.picSelectionBack, 0, 0, form.picCanvas->Image, 0, 0, w, h);
    // The picture is held once: whole as the lifted picture, or only the
    // part that fits.
    form.picTemp2 = form.picTransfer.size() == QSize(w, h) ? std::move(form.picTransfer)
                                                            : form.picTransfer.copy(0, 0, w, h);
    form.picTransfer = QImage();
    CopyBlock(form.picCanvas->Image, 0, 0, form.picTemp2, 0, 0, w, h);
    form.RepaintCanvas();
    SetModified(form, true);
}

void EditUndo(frmMain& form)
{
    PictureRead read = ReadUndoPicture(form);
    if (!read.Loaded())
        return;
    form.picTransfer = std::move(read.Image);
    MosaicGlobals& g = form.G;
    QImage restored = CanvasWith(form, g.CanvasSizeX, g.CanvasSizeY, form.picTransfer);
    if (restored.isNull())
        return;
    form.picCanvas->Image = std::move(restored);
    UpdateSizePanels(form);
    HideSelection(form);
    UpdateEditCommands(form);
    g.Modified = true;
    UpdateCaption(form);
    form.mnuEditUndo->setEnabled(false);
    form.RepaintCanvas();
}
