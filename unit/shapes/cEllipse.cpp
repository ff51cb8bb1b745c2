/*
 * Keeps an ellipse as the four corners of its box and derives the rest from them: Create turns a
 * centre and size into corners, the measures recover the half axes from the corners, and drawing
 * inscribes the curve in the box. EllipseBoxCorners also serves cArc, so a change to its rounding
 * or corner order moves arcs as well.
 */
#include "unit/shapes/cEllipse.h"

#include "platform/text/Rounding.h"
#include "unit/shapes/ShapeMeasures.h"
#include "unit/shapes/ShapePainting.h"

#include <cmath>

cEllipse::cEllipse(const ShapeSettings& settings)
    : cShape(settings)
{
    // The record holds no vertex count for this class; Load reads as many vertices as are sized
    // here.
    SizeVertices(4);
}

QString cEllipse::IsTypeOf() const
{
    return QStringLiteral("cEllipse");
}

bool cEllipse::CalculateCircumference(double& dwCircumference) const
{
    double a = 0;
    double b = 0;
    if (!ShapeMeasures::EllipseAxes(Settings, Points, a, b)) {
        dwCircumference = 0;
        return false;
    }
    // An approximation that is exact for a circle: a = b = 5 gives about 31.42, while a = 3 and b
    // = 4 give about 22.21.
    dwCircumference = std::sqrt((b * b + a * a) * 0.5) * 6.28318530718;
    return true;
}

bool cEllipse::CalculateArea(double& dwArea) const
{
    double a = 0;
    double b = 0;
    if (!ShapeMeasures::EllipseAxes(Settings, Points, a, b)) {
        dwArea = 0;
        return false;
    }
    dwArea = a * 3.14159265359 * b;
    return true;
}

std::vector<int64_t> EllipseBoxCorners(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY)
{
    const double hx = dwSizeX / 2.0;
    const double hy = dwSizeY / 2.0;
    // Far outside the coordinate range a value is passed on as such, so the
    // range check refuses it.
    auto toInt = [](double d) -> int64_t { return FitsInt32(d) ? RoundHalfEven(d) : ShapeCoordinateLimit + 1; };
    // Each edge is rounded on its own, so an odd size can change by one: centre 10 and size 5 give
    // 7.5 and 12.5, which become 8 and 12.
    const int64_t left = toInt(dwX - hx);
    const int64_t right = toInt(dwX + hx);
    const int64_t top = toInt(dwY - hy);
    const int64_t bottom = toInt(dwY + hy);
    return {left, top, right, top, right, bottom, left, bottom};
}

ShapeResult cEllipse::Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwDrawWidth,
                             COLORREF dwDrawColor, int32_t dwFillStyle, COLORREF dwFillColor, bool bSelected,
                             const QString& sName)
{
    if (!SetVertices(EllipseBoxCorners(dwX, dwY, dwSizeX, dwSizeY)))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    FillStyle = dwFillStyle;
    FillColor = dwFillColor;
    LabelVertices();
    return ShapeResult::Ok;
}

bool cEllipse::HitTest(int32_t dwX, int32_t dwY) const
{
    return HitsChain(dwX, dwY, Points, true);
}

void cEllipse::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V, std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), FigureBrush(FillStyle, FillColor));
    hdc.EllipseInBox(BoxCorners(V));
    if (bSelected)
        return;
    DrawBoxDecorations(hdc, V);
}
