// frmMain: the canvas's input machine (idle, drawing, moving the
// selection), the dispatch to the current tool's steps, the grid lines
// over the picture, the distance read-out and the canvas picture's size.

#include "mosaic/frmMain.h"

#include "common/Previews.h"
#include "common/StatusBar.h"
#include "mosaic/EditCommands.h"
#include "mosaic/Selection.h"
#include "mosaic/ToolTable.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/text/GreekNumber.h"
#include "platform/ui/InputCodes.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {
const QColor GridColor(220, 220, 220);
}

void frmMain::ConnectCanvas()
{
    connect(picCanvas, &PictureBox::MouseDown, this, &frmMain::picCanvas_MouseDown);
    connect(picCanvas, &PictureBox::MouseMove, this, &frmMain::picCanvas_MouseMove);
    connect(picCanvas, &PictureBox::MouseUp, this, &frmMain::picCanvas_MouseUp);
    ConnectCanvasKeys(*this, [this](int nKeyCode, int nShift) { picCanvas_KeyDown(nKeyCode, nShift); });
    // The layout sizes picCanvas to the canvas; the picture follows.
    picCanvas->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picCanvas && event->type() == QEvent::Resize)
        FitCanvasPicture();
    return frmMainBase::eventFilter(watched, event);
}

QColor frmMain::CanvasBackColor() const
{
    return picCanvas->palette().color(QPalette::Base);
}

void frmMain::FitCanvasPicture()
{
    const QSize size(std::max(G.CanvasSizeX, 1), std::max(G.CanvasSizeY, 1));
    QImage& image = picCanvas->Image;
    if (image.size() == size && image.format() == QImage::Format_RGB32)
        return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(CanvasBackColor());
    if (!image.isNull()) {
        QImage old = image.convertToFormat(QImage::Format_RGB32);
        DeviceContext target(fitted);
        target.BitBlt(0, 0, old.width(), old.height(), DeviceContext(old), 0, 0);
    }
    image = std::move(fitted);
}

void frmMain::picCanvas_MouseDown(int nButton, int nShift, int nX, int nY)
{
    const ToolTable<frmMain>& tools = MosaicToolTable();
    const CanvasEvent event{nButton, nShift, nX, nY};
    if (tools.Steps(G.CurrentTool).PressOnAnyButton)
        tools.Press(*this, G.CurrentTool, event);
    if (nButton != LeftButton)
        return;
    G.StartX = nX;
    G.StartY = nY;
    if (G.HasSelection) {
        const FrameBand& frame = shpSelect;
        G.IsMovingSelection = frame.Left <= G.StartX && G.StartX <= frame.Left + frame.Width - 1
            && frame.Top <= G.StartY && G.StartY <= frame.Top + frame.Height - 1;
        if (G.IsMovingSelection) {
            BeginMoveSelection(*this);
            G.ButtonDown = true;
            G.MouseMoved = false;
            return;
        }
    } else {
        // A frame left visible by a band too small to select goes now.
        HideSelection(*this);
    }
    G.ButtonDown = true;
    // The grid goes from the whole canvas for the drag, also for tools
    // whose steps only repaint what they change.
    if (G.ShowGrid)
        picCanvas->update();
    if (!tools.Steps(G.CurrentTool).PressOnAnyButton)
        tools.Press(*this, G.CurrentTool, event);
    G.MouseMoved = false;
}

void frmMain::picCanvas_MouseMove(int nButton, int nShift, int nX, int nY)
{
    G.PointerX = nX;
    G.PointerY = nY;
    if (G.IsMovingSelection && G.ButtonDown) {
        DragSelection(*this);
        return;
    }
    G.MouseMoved = true;
    if (!G.ButtonDown)
        return;
    MosaicToolTable().Move(*this, G.CurrentTool, {nButton, nShift, nX, nY});
    ShowDistance(*this, true);
    ShowPointerPosition(*this, true);
}

void frmMain::picCanvas_MouseUp(int nButton, int nShift, int nX, int nY)
{
    if (G.IsMovingSelection && G.ButtonDown) {
        FinishMoveSelection(*this);
        return;
    }
    if (G.ButtonDown) {
        MosaicToolTable().EndDrag(*this, G.CurrentTool, {nButton, nShift, nX, nY}, G.MouseMoved);
    }
    ShowDistance(*this, false);
    ShowPointerPosition(*this, false);
    G.ButtonDown = false;
    G.MouseMoved = false;
    RepaintCanvas();
}

void frmMain::picCanvas_KeyDown(int nKeyCode, int)
{
    if (nKeyCode == KeyEscape)
        G.EscapePressed = true;
    else if (nKeyCode == KeyDelete && mnuEditCut->isEnabled())
        EditCut(*this);
}

void frmMain::PaintOverlayBelow(QPainter& painter)
{
    if (G.ButtonDown || !G.ShowGrid || G.GridSizeX <= 0 || G.GridSizeY <= 0)
        return;
    // One-pixel lines along the last row and column of every square; each
    // runs the canvas's width (height) with its end point left out.
    for (int y = G.GridSizeY - 1; y <= G.CanvasSizeY; y += G.GridSizeY)
        painter.fillRect(0, y, G.CanvasSizeX, 1, GridColor);
    for (int x = G.GridSizeX - 1; x <= G.CanvasSizeX; x += G.GridSizeX)
        painter.fillRect(x, 0, 1, G.CanvasSizeY, GridColor);
}

void ShowDistance(frmMain& form, bool bShow)
{
    QLabel* panel = StatusPanel(form.staBar, 2);
    if (!panel)
        return;
    if (!bShow) {
        panel->setText(QString());
        return;
    }
    const MosaicGlobals& g = form.G;
    panel->setText(QStringLiteral("Απόσταση: ") + GreekNumberText(DragDistance(form, g.UseUnits, g.UnitScale)));
}
