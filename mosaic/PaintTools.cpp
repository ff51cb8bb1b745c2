#include "mosaic/PaintTools.h"

#include "mosaic/frmMain.h"

namespace {
void BeginVertices(frmMain& form)
{
    form.G.Vertices.assign(1, QPoint());
    form.RepaintCanvas();
    form.G.Vertices[0] = QPoint(form.G.StartX, form.G.StartY);
}
}

void BeginPolyline(frmMain& form)
{
    BeginVertices(form);
}

void BeginPolygon(frmMain& form)
{
    BeginVertices(form);
}
