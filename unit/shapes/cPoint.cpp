/*
 * Implements a shape of one vertex, picked through a short diagonal laid across it and left in
 * place by turning and scaling.
 */
#include "unit/shapes/cPoint.h"

#include "unit/shapes/ShapePainting.h"

cPoint::cPoint(const ShapeSettings& settings)
    : cShape(settings)
{
    SizeVertices(1);
}

QString cPoint::IsTypeOf() const
{
    return QStringLiteral("cPoint");
}

ShapeResult cPoint::Create(int32_t dwX, int32_t dwY, int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected,
                           const QString& sName)
{
    if (!SetVertices({dwX, dwY}))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    LabelVertices();
    return ShapeResult::Ok;
}

bool cPoint::HitTest(int32_t dwX, int32_t dwY) const
{
    // The other diagonal through the point stands for it.
    const ShapePoint p = Points[0];
    // With the point at (0, 0), a pointer at (10, 0) picks it: its falling diagonal from (3, -7)
    // to (17, 7) crosses this segment at (5, -5). At (20, 0) they no longer meet.
    return HitsSegment(dwX, dwY, {p.X + 7, p.Y - 7}, {p.X - 7, p.Y + 7});
}

ShapeResult cPoint::Rotate(DeviceContext&, int32_t, int32_t, double, int32_t)
{
    // Refreshing the preview matters although nothing moves: Reset would otherwise commit whatever
    // an earlier transformation left there.
    PreviewPoints = Points;
    return ShapeResult::Ok;
}

ShapeResult cPoint::Zoom(DeviceContext&, int32_t, int32_t, double, double, int32_t)
{
    PreviewPoints = Points;
    return ShapeResult::Ok;
}

void cPoint::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V, std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), WhiteBrush());
    hdc.Ellipse(V[0].X - 2, V[0].Y - 2, V[0].X + 2, V[0].Y + 2);
    if (bSelected)
        return;
    DrawVertexDecorations(hdc, V);
}
