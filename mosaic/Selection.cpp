/*
 * Makes, moves, mirrors and turns the rectangular selection by copying pixel blocks between the
 * canvas picture, the lifted picture picTemp2 and the background picSelectionBack. A select drag
 * runs Begin, Preview and Finish, and a later press inside the frame runs BeginMoveSelection,
 * DragSelection and FinishMoveSelection. Both drags share StartX, PointerX and the ShapeWidth pair
 * in G with the canvas handlers. Routines that change pixels write the undo copy first, then lift
 * the selection, then draw it back.
 */
#include "mosaic/Selection.h"

#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "common/UndoPicture.h"
#include "common/core/Mirror.h"
#include "common/core/Rotate.h"
#include "mosaic/frmMain.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Hourglass.h"

#include <QToolBar>

#include <algorithm>
#include <cstdlib>

namespace {
// A band must be wider and higher than this to select.
constexpr int MinimumSelection = 10;

QRect Frame(const frmMain& form)
{
    const FrameBand& f = form.shpSelect;
    return {f.Left, f.Top, f.Width, f.Height};
}

// A negative width or height counts as 0, which gives a null picture.
QImage Blank(const frmMain& form, int nWidth, int nHeight)
{
    QImage image(std::max(nWidth, 0), std::max(nHeight, 0), QImage::Format_RGB32);
    image.fill(form.CanvasBackColor());
    return image;
}

// The changed area of a transformation drawn back, then the document marked.
void FinishTransformation(frmMain& form)
{
    // The background picture is left alone, so a later drag still uncovers what lay there before
    // the transformation.
    const QRect frame = Frame(form);
    CopyBlock(form.picCanvas->Image, frame.left(), frame.top(), form.picTemp2, 0, 0, frame.width(), frame.height());
    form.RepaintCanvas();
    form.G.Modified = true;
    UpdateCaption(form);
}

// The selection's pixels mirrored in place, through the lifted picture so
// that pixels off the canvas take part too.
void Reflect(frmMain& form, void (*mirror)(QImage&, const QRect&))
{
    SaveUndo(form);
    HourglassShown wait(*form.Services().WaitPointer);
    LiftSelection(form);
    mirror(form.picTemp2, form.picTemp2.rect());
    FinishTransformation(form);
}
}

void ChooseSelectTool(frmMain& form)
{
    SelectTool(form, 1);
    form.tlbSubOptions->hide();
    SetToolCursor(form);
}

void CopyBlock(QImage& to, int nX, int nY, QImage& from, int nFromX, int nFromY, int nWidth, int nHeight)
{
    DeviceContext dest(to);
    const DeviceContext source(from);
    dest.BitBlt(nX, nY, nWidth, nHeight, source, nFromX, nFromY);
}

void SetSelection(frmMain& form, int nLeft, int nTop, int nWidth, int nHeight)
{
    form.shpSelect.Move(nLeft, nTop, nWidth, nHeight);
    form.shpSelect.Visible = true;
    form.G.HasSelection = true;
    form.picCanvas->update();
}

void HideSelection(frmMain& form)
{
    form.G.HasSelection = false;
    form.shpSelect.Visible = false;
    form.picCanvas->update();
}

void LiftSelection(frmMain& form)
{
    const QRect frame = Frame(form);
    // A floating selection keeps its pixels that lie off the canvas.
    if (form.picTemp2.size() != frame.size())
        form.picTemp2 = Blank(form, frame.width(), frame.height());
    CopyBlock(form.picTemp2, 0, 0, form.picCanvas->Image, frame.left(), frame.top(), frame.width(), frame.height());
}

void ClearSelectionBack(frmMain& form)
{
    form.picSelectionBack = Blank(form, form.shpSelect.Width, form.shpSelect.Height);
}

void BeginSelection(frmMain& form)
{
    // The press has already set ButtonDown, so this repaint leaves the grid out.
    form.RepaintCanvas();
}

void PreviewSelection(frmMain& form, int nShift)
{
    MosaicGlobals& g = form.G;
    const int nLeft = std::min(g.StartX, g.PointerX);
    const int nTop = std::min(g.StartY, g.PointerY);
    g.ShapeWidth = std::abs(g.PointerX - g.StartX);
    // Pressed at (50, 50) with the pointer at (20, 90), the band starts at (20, 50) and is 30 x
    // 40; with a modifier held it is 30 x 30.
    g.ShapeHeight = nShift != 0 ? g.ShapeWidth : std::abs(g.PointerY - g.StartY);
    form.shpSelect.Move(nLeft, nTop, g.ShapeWidth, g.ShapeHeight);
    form.shpSelect.Visible = true;
    form.picCanvas->update();
}

void FinishSelection(frmMain& form)
{
    form.G.HasSelection = false;
    // Both sides must exceed the limit: 11 x 11 selects, 10 x 30 does not.
    if (form.shpSelect.Width > MinimumSelection && form.shpSelect.Height > MinimumSelection) {
        form.G.HasSelection = true;
        ClearSelectionBack(form);
        // A new selection floats nothing yet.
        form.picTemp2 = QImage();
    }
    UpdateEditCommands(form);
}

void EditSelectAll(frmMain& form)
{
    ChooseSelectTool(form);
    SetSelection(form, 0, 0, form.G.CanvasSizeX, form.G.CanvasSizeY);
    // Its first drag leaves the area blank, as after a select-tool selection.
    ClearSelectionBack(form);
    form.picTemp2 = QImage();
    UpdateEditCommands(form);
}

void BeginMoveSelection(frmMain& form)
{
    SaveUndo(form);
    MosaicGlobals& g = form.G;
    LiftSelection(form);
    // During a move this pair holds the frame's corner at the press, not a size; DragSelection
    // adds the pointer's travel to it.
    g.ShapeWidth = form.shpSelect.Left;
    g.ShapeHeight = form.shpSelect.Top;
    form.shpSelect.Visible = true;
    // Nothing in the picture changes yet; the drag hides the grid.
    form.picCanvas->update();
}

void DragSelection(frmMain& form)
{
    MosaicGlobals& g = form.G;
    QImage& picture = form.picCanvas->Image;
    FrameBand& frame = form.shpSelect;
    // What the selection leaves gets back what lay under it.
    CopyBlock(picture, frame.Left, frame.Top, form.picSelectionBack, 0, 0, frame.Width, frame.Height);
    // Counted from the press, not from the last step: a frame at (100, 60) pressed at (120, 80)
    // goes to (105, 50) when the pointer is at (125, 70).
    frame.Move(g.PointerX + g.ShapeWidth - g.StartX, g.PointerY + g.ShapeHeight - g.StartY, frame.Width,
               frame.Height);
    // Blanked first, so that parts of the frame off the canvas hold the canvas colour and not
    // pixels from the previous step.
    ClearSelectionBack(form);
    // Captured after the old place is restored and before the lifted pixels land; in another order
    // the selection would become part of its own background.
    CopyBlock(form.picSelectionBack, 0, 0, picture, frame.Left, frame.Top, frame.Width, frame.Height);
    CopyBlock(picture, frame.Left, frame.Top, form.picTemp2, 0, 0, frame.Width, frame.Height);
    form.RepaintCanvas();
    SetModified(form, true);
    ShowDistance(form, true);
    ShowPointerPosition(form, true);
}

void FinishMoveSelection(frmMain& form)
{
    MosaicGlobals& g = form.G;
    g.HasSelection = true;
    g.IsMovingSelection = false;
    // picCanvas_MouseUp returns right after this call, so the button state is cleared here, ahead
    // of the repaint that brings the grid back.
    g.ButtonDown = false;
    form.shpSelect.Visible = true;
    form.RepaintCanvas();
    ShowDistance(form, false);
    ShowPointerPosition(form, false);
}

void ReflectSelectionVertical(frmMain& form)
{
    Reflect(form, MirrorLeftRight);
}

void ReflectSelectionHorizontal(frmMain& form)
{
    Reflect(form, MirrorTopBottom);
}

void RotateSelection90(frmMain& form)
{
    // The turned pixels go into a picture of the same width and height, which fits a square only.
    if (form.shpSelect.Width != form.shpSelect.Height)
        return;
    SaveUndo(form);
    HourglassShown wait(*form.Services().WaitPointer);
    LiftSelection(form);
    // The turn reads from this copy and writes to a fresh picture, so no pixel is overwritten
    // before it is read.
    QImage source = form.picTemp2;
    form.picTemp2 = Blank(form, source.width(), source.height());
    DeviceContext dest(form.picTemp2);
    const DeviceContext from(source);
    RotateImage90(dest, source.width() - 1, source.height() - 1, from);
    FinishTransformation(form);
}
