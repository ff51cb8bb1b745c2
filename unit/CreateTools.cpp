/*
 * Turns a finished mouse gesture into a new shape, reading the press point, the pointer and the
 * drawing attributes from form.G, which the caller must have brought up to date. The release
 * handlers take down the preview first, then decide whether a shape is wanted, and only then touch
 * the drawing. Most go through CommonFinish, which saves and deselects before AppendNewShape
 * builds the shape. The polyline and polygon share FinishVertexList, which judges by the number of
 * vertices, and the regular polygon asks for its side count before anything is saved.
 */
#include "unit/CreateTools.h"

#include "common/DocumentCommands.h"
#include "common/Previews.h"
#include "common/SizeDialogs.h"
#include "common/core/RegularPolygon.h"
#include "unit/EditCommands.h"
#include "unit/Selection.h"
#include "unit/frmMain.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
// The test for gestures made of one drag. The vertex-list tools do not use it, as their vertex
// count already tells whether there is something to draw.
bool ShapeWanted(const frmMain& form)
{
    return !form.G.EscapePressed && form.G.MouseMoved;
}

// Steps 3 to 6 of the common finish: a new shape of class T named with the
// prefix and the next counter value, made by create(shape, name), appended
// and shown.
template <class T, class CreateFn>
void AppendNewShape(frmMain& form, const char* sPrefix, CreateFn create)
{
    // The shape is held locally until Create has finished, so the list never contains a half-built
    // one.
    auto shape = std::make_unique<T>(form.G);
    // Raised before use, so numbering starts at 1. All kinds of shape share this counter: a first
    // segment is ε1 and a rectangle drawn next is Σ2, not Σ1.
    ++form.G.ShapeCounter;
    create(*shape, QString::fromUtf8(sPrefix) + QString::number(form.G.ShapeCounter));
    form.G.Shapes.push_back(std::move(shape));
    form.RepaintCanvas();
    UpdateEditCommands(form);
    SetModified(form, true);
}

template <class T, class CreateFn>
void CommonFinish(frmMain& form, const char* sPrefix, CreateFn create)
{
    // The undo copy has to come first, while the list and the selection are still as they were
    // before the gesture.
    SaveShapesUndo(form);
    SetAllSelected(form, false);
    AppendNewShape<T>(form, sPrefix, create);
}

// Replaces the contents of x and y with the coordinates of the vertices, entry i of both belonging
// to vertex i, the form in which the shapes' Create takes them.
void SplitVertices(const std::vector<QPoint>& vertices, std::vector<int32_t>& x, std::vector<int32_t>& y)
{
    x.clear();
    y.clear();
    for (const QPoint& p : vertices) {
        x.push_back(p.x());
        y.push_back(p.y());
    }
}
}

void IgnoreMouseDown(frmMain&)
{
}

void PointMouseMove(frmMain& form)
{
    // Puts the marker's corner two pixels left of and above the pointer: for a pointer at (100,
    // 50) it is at (98, 48).
    form.shpPoint.Left = form.G.PointerX - 2;
    form.shpPoint.Top = form.G.PointerY - 2;
    form.shpPoint.Visible = true;
    form.picCanvas->update();
}

void PointMouseUp(frmMain& form)
{
    form.shpPoint.Visible = false;
    form.picCanvas->update();
    if (!ShapeWanted(form))
        return;
    const UnitGlobals& g = form.G;
    CommonFinish<cPoint>(form, "σ", [&](cPoint& shape, const QString& sName) {
        // The point lands where the button is released, not where it was pressed. The lambda reads
        // g by reference, which works because CommonFinish calls it before returning.
        shape.Create(g.PointerX, g.PointerY, g.LineWidth, g.OutlineColor, true, sName);
    });
}

void LineMouseUp(frmMain& form)
{
    form.shpLine[0].Visible = false;
    form.picCanvas->update();
    if (!ShapeWanted(form))
        return;
    const UnitGlobals& g = form.G;
    CommonFinish<cLine>(form, "ε", [&](cLine& shape, const QString& sName) {
        shape.Create(g.StartX, g.StartY, g.PointerX, g.PointerY, g.LineWidth, g.OutlineColor, true, sName);
    });
}

void BeginVertexList(frmMain& form)
{
    // Drops the vertices of any earlier gesture and starts with the press point alone. That single
    // entry makes the count in FinishVertexList 0 until another vertex is added.
    form.G.Vertices.assign(1, QPoint(form.G.StartX, form.G.StartY));
}

namespace {
template <class T, class CreateFn>
void FinishVertexList(frmMain& form, const char* sPrefix, CreateFn create)
{
    // n is the index of the last vertex, not the count: three vertices give 2. A lone press point
    // gives 0 and an empty list -1, and both end without a shape. The cast comes before the
    // subtraction, since an unsigned size of 0 would wrap around.
    const int n = static_cast<int>(form.G.Vertices.size()) - 1;
    UnloadLineBands(form);
    if (form.G.EscapePressed || n <= 0)
        return;
    std::vector<int32_t> x;
    std::vector<int32_t> y;
    SplitVertices(form.G.Vertices, x, y);
    // Adapts the caller's create, which also needs the coordinates and n, to the two-argument form
    // that CommonFinish expects.
    CommonFinish<T>(form, sPrefix, [&](T& shape, const QString& sName) { create(shape, x, y, n, sName); });
}
}

void PolylineMouseUp(frmMain& form)
{
    const UnitGlobals& g = form.G;
    FinishVertexList<cPolyline>(form, "πε", [&](cPolyline& shape, const std::vector<int32_t>& x,
                                                const std::vector<int32_t>& y, int n, const QString& sName) {
        shape.Create(x, y, n, g.LineWidth, g.OutlineColor, true, sName);
    });
}

void PolygonMouseUp(frmMain& form)
{
    const UnitGlobals& g = form.G;
    FinishVertexList<cPolygon>(form, "π", [&](cPolygon& shape, const std::vector<int32_t>& x,
                                              const std::vector<int32_t>& y, int n, const QString& sName) {
        shape.Create(x, y, n, g.LineWidth, g.OutlineColor, g.FillStyle, g.FillColor, true, sName);
    });
}

void RectangleMouseMove(frmMain& form, int nShift)
{
    UnitGlobals& g = form.G;
    // Worked example: press at (100, 100), pointer at (60, 130). Without a modifier the band is at
    // (60, 100), 40 wide and 30 high. With one, the horizontal distance alone sets the side, so it
    // is 40 by 40; the vertical direction only decides whether the square lies above or below the
    // press point.
    g.ShapeWidth = std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = std::abs(g.PointerY - g.StartY);
    int left = 0;
    int top = 0;
    if (nShift == 0) {
        left = std::min(g.StartX, g.PointerX);
        top = std::min(g.StartY, g.PointerY);
    } else {
        // A square with one corner on the press point, towards the pointer.
        g.ShapeHeight = g.ShapeWidth;
        left = g.PointerX < g.StartX ? g.StartX - g.ShapeWidth : g.StartX;
        top = g.PointerY < g.StartY ? g.StartY - g.ShapeHeight : g.StartY;
    }
    form.shpRectangle.Move(left, top, g.ShapeWidth, g.ShapeHeight);
    form.shpRectangle.Visible = true;
    form.picCanvas->update();
}

void RectangleMouseUp(frmMain& form, int nShift)
{
    UnitGlobals& g = form.G;
    const int left = std::min(g.StartX, g.PointerX);
    const int top = std::min(g.StartY, g.PointerY);
    // The size is worked out again from the release position and modifiers, so it does not rely on
    // a last move event. The width must be set first because the height may copy it.
    g.ShapeWidth = std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = nShift != 0 ? g.ShapeWidth : std::abs(g.PointerY - g.StartY);
    form.shpRectangle.Visible = false;
    form.picCanvas->update();
    if (!ShapeWanted(form))
        return;
    CommonFinish<cRectangle>(form, "Σ", [&](cRectangle& shape, const QString& sName) {
        shape.Create(left, top, g.ShapeWidth, g.ShapeHeight, g.LineWidth, g.OutlineColor, g.FillStyle, g.FillColor,
                     true, sName);
    });
}

void EllipseMouseUp(frmMain& form, int nShift)
{
    UnitGlobals& g = form.G;
    // The distance from the press point is half the size, so the press point acts as the centre.
    // Press at (200, 150) and release at (230, 170) give 60 by 40, or 60 by 60 with a modifier.
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = nShift != 0 ? g.ShapeWidth : 2 * std::abs(g.PointerY - g.StartY);
    form.shpEllipse.Visible = false;
    form.picCanvas->update();
    if (!ShapeWanted(form))
        return;
    CommonFinish<cEllipse>(form, "κ", [&](cEllipse& shape, const QString& sName) {
        shape.Create(g.StartX, g.StartY, g.ShapeWidth, g.ShapeHeight, g.LineWidth, g.OutlineColor, g.FillStyle,
                     g.FillColor, true, sName);
    });
}

void ArcMouseDown(frmMain& form)
{
    UnitGlobals& g = form.G;
    // The arc needs two bands, and the second must exist before the loop below indexes it. Both
    // start with zero length on the press point, so nothing left from an earlier drag shows.
    LoadLineBand(form, 1);
    g.StartAngle = 0;
    g.EndAngle = 0;
    for (int i = 0; i < 2; ++i) {
        LineBand& line = form.shpLine[static_cast<size_t>(i)];
        line.X1 = line.X2 = g.StartX;
        line.Y1 = line.Y2 = g.StartY;
    }
}

void ArcMouseUp(frmMain& form)
{
    UnitGlobals& g = form.G;
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = 2 * std::abs(g.PointerY - g.StartY);
    form.shpEllipse.Visible = false;
    // Copies, not references: the end points are still needed for Create after the bands have been
    // unloaded. If there is no second band, the first stands in for it.
    const LineBand first = form.shpLine[0];
    const LineBand second = form.shpLine.size() > 1 ? form.shpLine[1] : first;
    UnloadLineBands(form);
    if (!ShapeWanted(form))
        return;
    CommonFinish<cArc>(form, "τ", [&](cArc& shape, const QString& sName) {
        // The width is passed for both dimensions, which makes the arc part of a circle. The far
        // ends of the two bands supply the points for its two ends.
        shape.Create(g.StartX, g.StartY, g.ShapeWidth, g.ShapeWidth, first.X2, first.Y2, second.X2, second.Y2,
                     g.LineWidth, g.OutlineColor, true, sName);
    });
}

void RegularPolygonMouseUp(frmMain& form)
{
    form.shpLine[0].Visible = false;
    form.picCanvas->update();
    if (!ShapeWanted(form))
        return;
    const int n = AskSideCount(form);
    // Asking comes before the undo copy, so a refused side count leaves the undo copy, selection
    // and name counter untouched.
    if (n < 3)
        return;
    SaveShapesUndo(form);
    SetAllSelected(form, false);

    const UnitGlobals& g = form.G;
    const std::vector<QPoint> vertices = RegularPolygonVertices(g.StartX, g.StartY, g.PointerX, g.PointerY, n);
    std::vector<int32_t> x;
    std::vector<int32_t> y;
    for (const QPoint& p : vertices) {
        x.push_back(p.x());
        y.push_back(p.y());
    }
    AppendNewShape<cPolygon>(form, "π", [&](cPolygon& shape, const QString& sName) {
        // Create takes the last index, as with the drawn polygon: a hexagon has six vertices and
        // passes 5.
        shape.Create(x, y, n - 1, g.LineWidth, g.OutlineColor, g.FillStyle, g.FillColor, true, sName);
    });
}
