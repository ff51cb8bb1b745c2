#include "mosaic/PaintTools.h"

#include "common/DocumentCommands.h"
#include "common/Previews.h"
#include "common/SizeDialogs.h"
#include "common/UndoPicture.h"
#include "common/core/FillBrush.h"
#include "common/core/RegularPolygon.h"
#include "mosaic/frmMain.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace {
Pen OutlinePen(const MosaicGlobals& g)
{
    return CreatePen(g.LineWidth, g.OutlineColor);
}

Brush FillBrush(const MosaicGlobals& g)
{
    return CreateFillBrush(g.FillStyle, g.FillColor);
}

// Draws into the canvas picture with the pen and brush selected, and puts
// the previous ones back afterwards.
template <class DrawFn>
void DrawOnCanvas(frmMain& form, const Pen& pen, const Brush& brush, DrawFn draw)
{
    DeviceContext hdc(form.picCanvas->Image);
    const Pen oldPen = hdc.SelectPen(pen);
    const Brush oldBrush = hdc.SelectBrush(brush);
    draw(hdc);
    hdc.SelectPen(oldPen);
    hdc.SelectBrush(oldBrush);
}

// Steps 3 to 6 of the commit sequence, once the band is hidden and Esc has
// been tested: the undo copy, the drawing, the modified mark, the repaint.
template <class DrawFn>
void Commit(frmMain& form, const Brush& brush, DrawFn draw)
{
    SaveUndo(form);
    DrawOnCanvas(form, OutlinePen(form.G), brush, draw);
    SetModified(form, true);
    form.RepaintCanvas();
}

// One segment of a pencil or eraser stroke from the previous point to the
// pointer; only the pixels it can have touched are shown again.
void StrokeSegment(frmMain& form, const Pen& pen)
{
    MosaicGlobals& g = form.G;
    DrawOnCanvas(form, pen, NullBrush(), [&](DeviceContext& hdc) {
        hdc.MoveToEx(g.StartX, g.StartY);
        hdc.LineTo(g.PointerX, g.PointerY);
    });
    SetModified(form, true);
    const int reach = pen.Width / 2 + 2;
    const QRect changed = QRect(QPoint(g.StartX, g.StartY), QPoint(g.PointerX, g.PointerY))
                              .normalized()
                              .adjusted(-reach, -reach, reach, reach);
    g.StartX = g.PointerX;
    g.StartY = g.PointerY;
    form.picCanvas->update(changed);
}

// The rectangle's box from the press point and the pointer: the smaller x
// and y, the horizontal and vertical travel; any modifier makes a square
// of the horizontal travel.
QRect RectangleBox(MosaicGlobals& g, int nShift)
{
    const int left = std::min(g.StartX, g.PointerX);
    const int top = std::min(g.StartY, g.PointerY);
    g.ShapeWidth = std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = std::abs(g.PointerY - g.StartY);
    if (nShift != 0)
        g.ShapeHeight = g.ShapeWidth;
    return QRect(left, top, g.ShapeWidth, g.ShapeHeight);
}

// A box of nWidth x nHeight centred on the press point, each edge rounded
// halves to even.
RECT CentredBox(const MosaicGlobals& g, int nWidth, int nHeight)
{
    return {RoundHalfEven(g.StartX - nWidth / 2.0), RoundHalfEven(g.StartY - nHeight / 2.0),
            RoundHalfEven(g.StartX + nWidth / 2.0), RoundHalfEven(g.StartY + nHeight / 2.0)};
}

void BeginVertices(frmMain& form)
{
    form.G.Vertices.assign(1, QPoint());
    form.RepaintCanvas();
    form.G.Vertices[0] = QPoint(form.G.StartX, form.G.StartY);
}

// The polyline's and polygon's release: the vertex bands go; at least one
// vertex besides the press point is needed.
template <class DrawFn>
void FinishVertices(frmMain& form, const Brush& brush, DrawFn draw)
{
    const size_t n = form.G.Vertices.empty() ? 0 : form.G.Vertices.size() - 1;
    UnloadLineBands(form);
    if (form.G.EscapePressed || n < 1)
        return;
    Commit(form, brush, draw);
}
}

void BeginPencil(frmMain& form)
{
    // One undo copy for the whole stroke.
    SaveUndo(form);
}

void DrawPencilStroke(frmMain& form)
{
    StrokeSegment(form, OutlinePen(form.G));
}

void EraseStroke(frmMain& form)
{
    StrokeSegment(form, CreatePen(form.G.EraserWidth, form.G.EraserColor));
}

void BeginLine(frmMain& form)
{
    form.RepaintCanvas();
}

void FinishLine(frmMain& form)
{
    form.shpLine[0].Visible = false;
    if (form.G.EscapePressed)
        return;
    const MosaicGlobals& g = form.G;
    Commit(form, NullBrush(), [&](DeviceContext& hdc) {
        hdc.MoveToEx(g.StartX, g.StartY);
        hdc.LineTo(g.PointerX, g.PointerY);
    });
}

void BeginRectangle(frmMain& form)
{
    form.RepaintCanvas();
}

void PreviewRectangle(frmMain& form, int nShift)
{
    const QRect box = RectangleBox(form.G, nShift);
    form.shpRectangle.Move(box.left(), box.top(), box.width(), box.height());
    form.shpRectangle.Visible = true;
    form.picCanvas->update();
}

void FinishRectangle(frmMain& form, int nShift)
{
    const QRect box = RectangleBox(form.G, nShift);
    form.shpRectangle.Visible = false;
    if (form.G.EscapePressed)
        return;
    Commit(form, FillBrush(form.G), [&](DeviceContext& hdc) {
        hdc.Rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    });
}

void BeginEllipse(frmMain& form)
{
    form.RepaintCanvas();
}

void FinishEllipse(frmMain& form, int nShift)
{
    MosaicGlobals& g = form.G;
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = 2 * std::abs(g.PointerY - g.StartY);
    if (nShift != 0)
        g.ShapeHeight = g.ShapeWidth;
    form.shpEllipse.Visible = false;
    if (g.EscapePressed)
        return;
    const RECT box = CentredBox(g, g.ShapeWidth, g.ShapeHeight);
    Commit(form, FillBrush(g),
           [&](DeviceContext& hdc) { hdc.Ellipse(box.left, box.top, box.right, box.bottom); });
}

void BeginArc(frmMain& form)
{
    MosaicGlobals& g = form.G;
    form.RepaintCanvas();
    LoadLineBand(form, 1);
    form.shpLine[1] = form.shpLine[0];
    g.StartAngle = 0;
    g.EndAngle = 0;
    for (LineBand& line : form.shpLine) {
        line.X1 = line.X2 = g.StartX;
        line.Y1 = line.Y2 = g.StartY;
    }
}

void FinishArc(frmMain& form)
{
    MosaicGlobals& g = form.G;
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    form.shpEllipse.Visible = false;
    const LineBand first = form.shpLine[0];
    const LineBand second = form.shpLine.size() > 1 ? form.shpLine[1] : first;
    UnloadLineBands(form);
    if (g.EscapePressed || !g.MouseMoved)
        return;
    const RECT box = CentredBox(g, g.ShapeWidth, g.ShapeWidth);
    Commit(form, NullBrush(), [&](DeviceContext& hdc) {
        hdc.Arc(box.left, box.top, box.right, box.bottom, first.X2, first.Y2, second.X2, second.Y2);
    });
}

void BeginPolyline(frmMain& form)
{
    BeginVertices(form);
}

void FinishPolyline(frmMain& form)
{
    const std::vector<QPoint>& vertices = form.G.Vertices;
    FinishVertices(form, NullBrush(), [&](DeviceContext& hdc) { hdc.Polyline(vertices); });
}

void BeginPolygon(frmMain& form)
{
    BeginVertices(form);
}

void FinishPolygon(frmMain& form)
{
    const std::vector<QPoint>& vertices = form.G.Vertices;
    FinishVertices(form, FillBrush(form.G), [&](DeviceContext& hdc) { hdc.Polygon(vertices); });
}

void BeginRegularPolygon(frmMain& form)
{
    form.RepaintCanvas();
}

void FinishRegularPolygon(frmMain& form)
{
    MosaicGlobals& g = form.G;
    form.shpLine[0].Visible = false;
    form.picCanvas->update();
    if (g.EscapePressed || !g.MouseMoved)
        return;
    // -1 for a cancel or anything outside 3 to 40.
    const int n = AskSideCount(form);
    if (n < 3)
        return;
    g.Vertices = RegularPolygonVertices(g.StartX, g.StartY, g.PointerX, g.PointerY, n);
    Commit(form, FillBrush(g), [&](DeviceContext& hdc) { hdc.Polygon(g.Vertices); });
}
