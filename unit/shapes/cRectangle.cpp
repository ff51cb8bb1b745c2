/*
 * Implements a rectangle as four corners going round from (dwX, dwY), so that entries 0 and 2 are
 * opposite. The shared polygon routines measure, pick and draw it, which keeps working once the
 * corners have been turned. It draws its own decorations, since its name goes in the middle.
 */
#include "unit/shapes/cRectangle.h"

#include "unit/shapes/ShapeMeasures.h"
#include "unit/shapes/ShapePainting.h"

cRectangle::cRectangle(const ShapeSettings& settings)
    : cShape(settings)
{
    SizeVertices(4);
}

QString cRectangle::IsTypeOf() const
{
    return QStringLiteral("cRectangle");
}

bool cRectangle::CalculateCircumference(double& dwCircumference) const
{
    return ShapeMeasures::PathLength(Settings, Points, true, dwCircumference);
}

bool cRectangle::CalculateArea(double& dwArea) const
{
    return ShapeMeasures::PolygonArea(Settings, Points, 3, dwArea);
}

bool cRectangle::CalculateAngle(double& dwAngle) const
{
    return ShapeMeasures::AngleAtSecondVertex(Points, dwAngle);
}

ShapeResult cRectangle::Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwDrawWidth,
                               COLORREF dwDrawColor, int32_t dwFillStyle, COLORREF dwFillColor, bool bSelected,
                               const QString& sName)
{
    // Added in 64 bits so that the range check sees the true sum: 2147483647 + 10 would not fit in
    // 32. A negative size is accepted and puts the corner on the other side.
    const int64_t right = int64_t{dwX} + dwSizeX;
    const int64_t bottom = int64_t{dwY} + dwSizeY;
    if (!SetVertices({dwX, dwY, right, dwY, right, bottom, dwX, bottom}))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    FillStyle = dwFillStyle;
    FillColor = dwFillColor;
    LabelVertices();
    return ShapeResult::Ok;
}

bool cRectangle::HitTest(int32_t dwX, int32_t dwY) const
{
    return HitsChain(dwX, dwY, Points, true);
}

void cRectangle::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                           std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), FigureBrush(FillStyle, FillColor));
    hdc.Polygon(ToQPoints(V));
    if (bSelected)
        return;
    if (IsSelected)
        DrawMarks(hdc, V);
    // The middle of the diagonal, halved towards entry 0: 10 and 25 give 10 + 7 = 17, while 25 and
    // 10 give 25 - 7 = 18.
    if (Settings.NameObjects)
        DrawCentred(hdc, static_cast<int32_t>(V[0].X + (int64_t{V[2].X} - V[0].X) / 2),
                    static_cast<int32_t>(V[0].Y + (int64_t{V[2].Y} - V[0].Y) / 2), ShapeName);
    if (Settings.NamePoints)
        DrawLabels(hdc, V, PointNames);
}
