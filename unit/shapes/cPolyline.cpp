/*
 * Implements an open chain of segments with any number of vertices. It is built like a polygon,
 * through PolyVertices and SetVertices, but no edge joins the last vertex to the first and there
 * is no fill to set.
 */
#include "unit/shapes/cPolyline.h"

#include "unit/shapes/PolyVertices.h"
#include "unit/shapes/ShapeMeasures.h"
#include "unit/shapes/ShapePainting.h"

cPolyline::cPolyline(const ShapeSettings& settings)
    : cShape(settings)
{
}

QString cPolyline::IsTypeOf() const
{
    return QStringLiteral("cPolyline");
}

bool cPolyline::CalculateCircumference(double& dwCircumference) const
{
    // The false leaves out the closing edge: in pixels, (0, 0), (3, 0), (3, 4) measure 3 + 4 = 7,
    // not 12.
    return ShapeMeasures::PathLength(Settings, Points, false, dwCircumference);
}

bool cPolyline::CalculateAngle(double& dwAngle) const
{
    return ShapeMeasures::AngleAtSecondVertex(Points, dwAngle);
}

ShapeResult cPolyline::Create(std::span<const int32_t> xCords, std::span<const int32_t> yCords, int32_t dwSize,
                              int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected, const QString& sName)
{
    std::optional<std::vector<int64_t>> coords = PolyVertices(xCords, yCords, dwSize);
    if (!coords)
        return ShapeResult::OutOfRange;
    // The check precedes CreateCommon so that a refused call keeps the old width, colour and name
    // too.
    if (!SetVertices(*coords))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    LabelVertices();
    return ShapeResult::Ok;
}

bool cPolyline::HitTest(int32_t dwX, int32_t dwY) const
{
    // Only the drawn segments: the line is open.
    return HitsChain(dwX, dwY, Points, false);
}

void cPolyline::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                          std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    // Nothing to draw before vertices are given, and V[0] must exist for the name.
    if (V.empty())
        return;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), WhiteBrush());
    hdc.Polyline(ToQPoints(V));
    if (bSelected)
        return;
    DrawVertexDecorations(hdc, V);
}
