#include "unit/DragTools.h"

#include "common/DocumentCommands.h"
#include "unit/EditCommands.h"
#include "unit/frmMain.h"
#include "unit/shapes/cShape.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/text/GreekNumber.h"

#include <algorithm>

namespace {
constexpr double Pi = 3.14159265359;

// Step 3 of every preview: for each selected shape in list order,
// fnPrevious(shape, hdc) takes away the shape's previous preview and
// fnNew(shape, hdc) draws the new one, on the canvas picture itself. The
// canvas is asked to show the picture (and its bands) at its next paint;
// the drawing is not rebuilt. The figures a step draws are kept for the
// next one, whose take-away draws the same figures again in the same order.
template <class TPrevious, class TNew>
void RedrawSelection(frmMain& form, TPrevious fnPrevious, TNew fnNew)
{
    DeviceContext hdc(form.picCanvas->Image);
    FigureMemo& kept = form.G.PreviewFigures;
    for (const std::unique_ptr<cShape>& shape : form.G.Shapes) {
        if (!shape->Selected())
            continue;
        hdc.SetFigureMemo(&kept, FigureMemo::Use::TakeBack);
        fnPrevious(*shape, hdc);
        hdc.SetFigureMemo(&kept, FigureMemo::Use::Keep);
        fnNew(*shape, hdc);
    }
    form.picCanvas->update();
}

void CommitDrag(frmMain& form)
{
    form.G.PreviewFigures.Clear();
    if (!form.G.EscapePressed) {
        SaveShapesUndo(form);
        for (const std::unique_ptr<cShape>& shape : form.G.Shapes)
            if (shape->Selected())
                shape->Reset();
        SetModified(form, true);
    }
    form.RepaintCanvas();
    UpdateEditCommands(form);
}
}

void TranslateMouseMove(frmMain& form)
{
    UnitGlobals& g = form.G;
    const int dx = g.PointerX - g.StartX;
    const int dy = g.PointerY - g.StartY;
    SetStatusText(form, QString("Μεταφορά: X %1 Y %2...").arg(dx).arg(dy));
    RedrawSelection(
        form, [&g](cShape& shape, DeviceContext& hdc) { shape.Translate(hdc, g.ParamX, g.ParamY, R2_NOTXORPEN); },
        [dx, dy](cShape& shape, DeviceContext& hdc) { shape.Translate(hdc, dx, dy, R2_NOTXORPEN); });
    g.ParamX = dx;
    g.ParamY = dy;
}

void TranslateMouseUp(frmMain& form)
{
    CommitDrag(form);
}

void RotateMouseDown(frmMain& form)
{
    form.G.StartAngle = 0;
    form.G.PreviewFigures.Clear();
}

void RotateMouseMove(frmMain& form)
{
    UnitGlobals& g = form.G;
    // One degree for every pixel upwards; the horizontal travel is ignored.
    const int d = g.StartY - g.PointerY;
    const double angle = d * Pi / 180;
    SetStatusText(form, QString("Περιστροφή: %1 Μοίρες...").arg(d));
    RedrawSelection(
        form,
        [&g](cShape& shape, DeviceContext& hdc) { shape.Rotate(hdc, g.StartX, g.StartY, g.StartAngle, R2_NOTXORPEN); },
        [&g, angle](cShape& shape, DeviceContext& hdc) {
            shape.Rotate(hdc, g.StartX, g.StartY, angle, R2_NOTXORPEN);
        });
    g.StartAngle = angle;
}

void RotateMouseUp(frmMain& form)
{
    CommitDrag(form);
}

void ZoomMouseDown(frmMain& form)
{
    form.G.StartAngle = 1.0;
    form.G.EndAngle = 1.0;
    form.G.PreviewFigures.Clear();
}

void ZoomMouseMove(frmMain& form)
{
    UnitGlobals& g = form.G;
    // A hundred pixels to the right (or down) add one to the factor; the
    // factor stops at 0.
    const double fx = std::max((g.PointerX - g.StartX) / 100.0 + 1, 0.0);
    const double fy = std::max((g.PointerY - g.StartY) / 100.0 + 1, 0.0);
    SetStatusText(form, "Αυξομείωση: " + GreekNumberText(fx) + "X " + GreekNumberText(fy) + "X...");
    RedrawSelection(
        form,
        [&g](cShape& shape, DeviceContext& hdc) {
            shape.Zoom(hdc, g.StartX, g.StartY, g.StartAngle, g.EndAngle, R2_NOTXORPEN);
        },
        [&g, fx, fy](cShape& shape, DeviceContext& hdc) { shape.Zoom(hdc, g.StartX, g.StartY, fx, fy, R2_NOTXORPEN); });
    g.StartAngle = fx;
    g.EndAngle = fy;
}

void ZoomMouseUp(frmMain& form)
{
    CommitDrag(form);
}

void ReflectMouseMove(frmMain& form, int nTool)
{
    UnitGlobals& g = form.G;
    LineBand& axis = form.shpLine[0];
    const bool bHorizontal = nTool == 14;
    if (bHorizontal) {
        axis = {0, g.PointerY, g.CanvasSizeX, g.PointerY, axis.Visible};
        SetStatusText(form, QString("Οριζόντια Ανάκλαση: %1 ...").arg(g.PointerY));
    } else {
        axis = {g.PointerX, 0, g.PointerX, g.CanvasSizeY, axis.Visible};
        SetStatusText(form, QString("Κάθετη Ανάκλαση: %1 ...").arg(g.PointerX));
    }
    int& previous = bHorizontal ? g.ParamY : g.ParamX;
    const int position = bHorizontal ? g.PointerY : g.PointerX;
    RedrawSelection(
        form,
        [previous, bHorizontal](cShape& shape, DeviceContext& hdc) {
            shape.Reflect(hdc, previous, bHorizontal, R2_NOTXORPEN);
        },
        [position, bHorizontal](cShape& shape, DeviceContext& hdc) {
            shape.Reflect(hdc, position, bHorizontal, R2_NOTXORPEN);
        });
    axis.Visible = true;
    previous = position;
}

void ReflectMouseUp(frmMain& form)
{
    form.shpLine[0].Visible = false;
    CommitDrag(form);
}
