/*
 * Places the bands that follow the pointer during a drag and turns key releases on the canvas into
 * vertices. The previews take the press point, pointer and vertices from the shared globals, set
 * the band coordinates and ask the canvas to repaint; the ellipse and arc previews also store
 * their size or angles there. For polylines and polygons, band n starts at vertex n, so vertices
 * and bands have to grow together.
 */
#include "common/Previews.h"

#include "common/frmMainBase.h"
#include "platform/text/Rounding.h"
#include "platform/ui/InputCodes.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double Pi = 3.14159265359;

void ShowLine(frmMainBase& form, int n, int nX1, int nY1, int nX2, int nY2)
{
    // Comes before the reference is taken, since growing shpLine may move its elements.
    LoadLineBand(form, n);
    LineBand& line = form.shpLine[static_cast<size_t>(n)];
    line.X1 = nX1;
    line.Y1 = nY1;
    line.X2 = nX2;
    line.Y2 = nY2;
    line.Visible = true;
    form.picCanvas->update();
}

void PreviewLastSegment(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    if (g.Vertices.empty())
        return;
    const int n = static_cast<int>(g.Vertices.size()) - 1;
    const QPoint& last = g.Vertices.back();
    ShowLine(form, n, last.x(), last.y(), g.PointerX, g.PointerY);
}
}

void ConnectCanvasKeys(frmMainBase& form, std::function<void(int nKeyCode, int nShift)> keyDown)
{
    QObject::connect(form.picCanvas, &PictureBox::KeyDown, &form,
                     [keyDown = std::move(keyDown)](int nKeyCode, int nShift, bool) { keyDown(nKeyCode, nShift); });
    QObject::connect(form.picCanvas, &PictureBox::KeyUp, &form, [&form](int nKeyCode, int nShift, bool bAutoRepeat) {
        if (!bAutoRepeat)
            picCanvas_KeyUp(form, nKeyCode, nShift);
    });
}

void LoadLineBand(frmMainBase& form, int n)
{
    if (n >= 0 && static_cast<size_t>(n) >= form.shpLine.size())
        form.shpLine.resize(static_cast<size_t>(n) + 1);
}

void UnloadLineBands(frmMainBase& form)
{
    // Element 0 is kept, and the line after the loop relies on it being there.
    while (form.shpLine.size() > 1)
        form.shpLine.pop_back();
    form.shpLine[0].Visible = false;
    form.picCanvas->update();
}

void PreviewLine(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    ShowLine(form, 0, g.StartX, g.StartY, g.PointerX, g.PointerY);
}

void PreviewSide(frmMainBase& form)
{
    PreviewLine(form);
}

void PreviewPolylineSegment(frmMainBase& form)
{
    PreviewLastSegment(form);
}

void PreviewPolygonSegment(frmMainBase& form)
{
    PreviewLastSegment(form);
}

void PreviewEllipse(frmMainBase& form, int nShift)
{
    ShellGlobals& g = form.Globals();
    // The press point is the centre, so the distances are doubled. From (100, 100) to (130, 110)
    // gives 60 x 20 at (70, 90); with a modifier, 60 x 60 at (70, 70).
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    g.ShapeHeight = 2 * std::abs(g.PointerY - g.StartY);
    if (nShift != 0)
        g.ShapeHeight = g.ShapeWidth;
    form.shpEllipse.Move(g.StartX - g.ShapeWidth / 2.0, g.StartY - g.ShapeHeight / 2.0, g.ShapeWidth,
                         g.ShapeHeight);
    form.shpEllipse.Visible = true;
    form.picCanvas->update();
}

void PreviewArc(frmMainBase& form, int nShift)
{
    ShellGlobals& g = form.Globals();
    g.ShapeWidth = 2 * std::abs(g.PointerX - g.StartX);
    // Screen y grows downwards, so a pointer 90 pixels above the press point gives +90 degrees, in
    // radians. Each call changes one angle and the other keeps its last value.
    const double angle = (g.StartY - g.PointerY) * Pi / 180;
    if (nShift != 0)
        g.EndAngle = angle;
    else
        g.StartAngle = angle;
    form.shpEllipse.Move(g.StartX - g.ShapeWidth / 2.0, g.StartY - g.ShapeWidth / 2.0, g.ShapeWidth,
                         g.ShapeWidth);
    form.shpEllipse.Visible = true;

    // A pointer left of the anchor gives a negative radius: the points then
    // lie on the opposite side of the circle.
    const double r = g.PointerX - g.StartX;
    LoadLineBand(form, 1);
    LineBand& first = form.shpLine[0];
    // With the press point at (100, 100), r = 50 and an angle of 90 degrees, the line ends at
    // (100, 50). Only the outer ends are set here; X1 and Y1 stay as they are.
    first.X2 = RoundHalfEven(g.StartX + r * std::cos(g.StartAngle));
    first.Y2 = RoundHalfEven(g.StartY - r * std::sin(g.StartAngle));
    first.Visible = true;
    LineBand& second = form.shpLine[1];
    second.X2 = RoundHalfEven(g.StartX + r * std::cos(g.EndAngle));
    second.Y2 = RoundHalfEven(g.StartY - r * std::sin(g.EndAngle));
    second.Visible = true;
    form.picCanvas->update();
}

void picCanvas_KeyUp(frmMainBase& form, int nKeyCode, int)
{
    ShellGlobals& g = form.Globals();
    if (nKeyCode == KeyCtrl && (g.CurrentTool == 4 || g.CurrentTool == 8) && g.ButtonDown) {
        if (g.Vertices.empty())
            return;
        // A copy, not a reference: emplace_back may move the stored vertices.
        const QPoint previous = g.Vertices.back();
        g.Vertices.emplace_back(g.PointerX, g.PointerY);
        const int n = static_cast<int>(g.Vertices.size()) - 1;
        LoadLineBand(form, n);
        LineBand& line = form.shpLine[static_cast<size_t>(n)];
        line.X1 = previous.x();
        line.Y1 = previous.y();
        line.X2 = g.PointerX;
        line.Y2 = g.PointerY;
        // Hidden until the next preview moves it to start at the new vertex. The band before it
        // stays as last drawn and shows the finished segment.
        line.Visible = false;
    } else if (nKeyCode == KeyEscape) {
        g.EscapePressed = false;
    }
}
