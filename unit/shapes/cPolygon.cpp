/*
 * Implements a closed, filled figure with any number of vertices. Create has PolyVertices turn the
 * two coordinate lists into one, which SetVertices checks and stores; measuring, picking and
 * drawing then treat the last vertex as joined to the first. A new object has no vertices, so the
 * methods have to cope with an empty list.
 */
#include "unit/shapes/cPolygon.h"

#include "unit/shapes/PolyVertices.h"
#include "unit/shapes/ShapeMeasures.h"
#include "unit/shapes/ShapePainting.h"

cPolygon::cPolygon(const ShapeSettings& settings)
    : cShape(settings)
{
}

QString cPolygon::IsTypeOf() const
{
    return QStringLiteral("cPolygon");
}

bool cPolygon::CalculateCircumference(double& dwCircumference) const
{
    return ShapeMeasures::PathLength(Settings, Points, true, dwCircumference);
}

bool cPolygon::CalculateArea(double& dwArea) const
{
    // The argument is the last index, 4 for five vertices; the test for empty keeps the unsigned
    // subtraction from wrapping.
    return ShapeMeasures::PolygonArea(Settings, Points, Points.empty() ? 0 : Points.size() - 1, dwArea);
}

bool cPolygon::CalculateAngle(double& dwAngle) const
{
    return ShapeMeasures::AngleAtSecondVertex(Points, dwAngle);
}

ShapeResult cPolygon::Create(std::span<const int32_t> xCords, std::span<const int32_t> yCords, int32_t dwSize,
                             int32_t dwDrawWidth, COLORREF dwDrawColor, int32_t dwFillStyle, COLORREF dwFillColor,
                             bool bSelected, const QString& sName)
{
    std::optional<std::vector<int64_t>> coords = PolyVertices(xCords, yCords, dwSize);
    if (!coords)
        return ShapeResult::OutOfRange;
    // Both refusals come before any member is written, so a failed Create leaves the figure as it
    // was.
    if (!SetVertices(*coords))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    FillStyle = dwFillStyle;
    FillColor = dwFillColor;
    LabelVertices();
    return ShapeResult::Ok;
}

bool cPolygon::HitTest(int32_t dwX, int32_t dwY) const
{
    return HitsChain(dwX, dwY, Points, true);
}

void cPolygon::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V, std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    // The decorations read V[0] when names are shown, so an empty list must stop here.
    if (V.empty())
        return;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), FigureBrush(FillStyle, FillColor));
    hdc.Polygon(ToQPoints(V));
    if (bSelected)
        return;
    DrawVertexDecorations(hdc, V);
}
