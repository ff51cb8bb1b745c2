// frmMain: the canvas's input handlers, snapping, the dispatch to the
// current tool's press, move and release steps, and the repaint.

#include "unit/frmMain.h"

#include "common/Previews.h"
#include "common/StatusBar.h"
#include "unit/DialogCommands.h"
#include "unit/GridDots.h"
#include "unit/Measure.h"
#include "unit/ToolTable.h"
#include "unit/shapes/cShape.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/InputCodes.h"

#include <QPainter>

namespace {
// G * ((x + G / 2) / G) in integer arithmetic: the nearest grid line for
// x >= 0, a tie going to the larger; left of or above the canvas the
// quotient truncates toward zero.
int SnapToLine(int nValue, int nGrid)
{
    if (nGrid <= 0)
        return nValue;
    return nGrid * ((nValue + nGrid / 2) / nGrid);
}
}

void frmMain::ConnectCanvas()
{
    connect(picCanvas, &PictureBox::MouseDown, this, &frmMain::picCanvas_MouseDown);
    connect(picCanvas, &PictureBox::MouseMove, this, &frmMain::picCanvas_MouseMove);
    connect(picCanvas, &PictureBox::MouseUp, this, &frmMain::picCanvas_MouseUp);
    connect(picCanvas, &PictureBox::DblClick, this, &frmMain::picCanvas_DblClick);
    ConnectCanvasKeys(*this, [this](int nKeyCode, int nShift) { picCanvas_KeyDown(nKeyCode, nShift); });
}

void frmMain::PaintOverlayBelow(QPainter& painter)
{
    // The point marker shows alone (tool 2 has no other band), so it may lie
    // under the others.
    PaintBand(painter, shpPoint);
}

int frmMain::SnapX(int nX) const
{
    return G.SnapToGrid ? SnapToLine(nX, G.GridSizeX) : nX;
}

int frmMain::SnapY(int nY) const
{
    return G.SnapToGrid ? SnapToLine(nY, G.GridSizeY) : nY;
}

void frmMain::picCanvas_MouseDown(int nButton, int nShift, int nX, int nY)
{
    if (nButton != LeftButton)
        return;
    G.ButtonDown = true;
    G.MouseMoved = false;
    G.DragArmed = false;
    G.StartX = SnapX(nX);
    G.StartY = SnapY(nY);
    UnitToolTable().Press(*this, G.CurrentTool, {nButton, nShift, nX, nY});
}

void frmMain::picCanvas_MouseMove(int nButton, int nShift, int nX, int nY)
{
    G.PointerX = nX;
    G.PointerY = nY;
    G.MouseMoved = true;
    G.PointerX = SnapX(G.PointerX);
    G.PointerY = SnapY(G.PointerY);
    if (!G.ButtonDown)
        return;
    UnitToolTable().Move(*this, G.CurrentTool, {nButton, nShift, nX, nY});
    ShowDistance(*this, true);
    ShowPointerPosition(*this, true);
}

void frmMain::picCanvas_MouseUp(int nButton, int nShift, int nX, int nY)
{
    if (nButton != LeftButton)
        return;
    if (G.ButtonDown) {
        UnitToolTable().EndDrag(*this, G.CurrentTool, {nButton, nShift, nX, nY}, G.MouseMoved);
        ShowDistance(*this, false);
        ShowPointerPosition(*this, false);
    }
    G.ButtonDown = false;
    G.MouseMoved = false;
    G.DragArmed = false;
}

void frmMain::picCanvas_KeyDown(int nKeyCode, int)
{
    if (nKeyCode == KeyEscape)
        G.EscapePressed = true;
    else if (nKeyCode == KeyDelete && mnuEditCut->isEnabled())
        CutCommand();
}

void frmMain::picCanvas_DblClick()
{
    ShowChangeNamesDialog(*this);
}

void frmMain::picCanvas_Paint()
{
    DeviceContext hdc(picCanvas->Image);
    if (G.ShowGrid)
        DrawGridDots(hdc, G);
    for (const std::unique_ptr<cShape>& shape : G.Shapes)
        shape->Draw(hdc);
}

void frmMain::RepaintCanvas()
{
    const QSize size(std::max(G.CanvasSizeX, 1), std::max(G.CanvasSizeY, 1));
    if (picCanvas->Image.size() != size || picCanvas->Image.format() != QImage::Format_RGB32)
        picCanvas->Image = QImage(size, QImage::Format_RGB32);
    picCanvas->Image.fill(picCanvas->palette().color(QPalette::Base));
    picCanvas_Paint();
    picCanvas->update();
}
