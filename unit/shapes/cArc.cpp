#include "unit/shapes/cArc.h"

#include "platform/text/Rounding.h"
#include "unit/shapes/ShapePainting.h"
#include "unit/shapes/cEllipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

cArc::cArc(const ShapeSettings& settings)
    : cShape(settings)
{
    SizeVertices(6);
}

QString cArc::IsTypeOf() const
{
    return QStringLiteral("cArc");
}

ShapeResult cArc::Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwX1, int32_t dwY1,
                         int32_t dwX2, int32_t dwY2, int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected,
                         const QString& sName)
{
    std::vector<int64_t> coords = EllipseBoxCorners(dwX, dwY, dwSizeX, dwSizeY);
    coords.insert(coords.end(), {dwX1, dwY1, dwX2, dwY2});
    if (!SetVertices(coords))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    LabelVertices();
    return ShapeResult::Ok;
}

bool cArc::HitTest(int32_t dwX, int32_t dwY) const
{
    // The curve as drawn: the ellipse inscribed in the box of entries 0 to 3,
    // C + u cos t + w sin t, with w chosen so that a growing t runs
    // counter-clockwise on the screen whichever way round the corners go.
    const std::vector<ShapePoint>& V = Points;
    const double cx = (static_cast<double>(V[0].X) + V[2].X) / 2;
    const double cy = (static_cast<double>(V[0].Y) + V[2].Y) / 2;
    const double ux = (static_cast<double>(V[1].X) - V[0].X) / 2;
    const double uy = (static_cast<double>(V[1].Y) - V[0].Y) / 2;
    double wx = (static_cast<double>(V[3].X) - V[0].X) / 2;
    double wy = (static_cast<double>(V[3].Y) - V[0].Y) / 2;
    double det = ux * wy - uy * wx;
    if (det > 0) {
        wx = -wx;
        wy = -wy;
        det = -det;
    }
    double start = 0;
    double sweep = 2 * std::numbers::pi;
    if (det != 0) {
        // The parameter of the ray from the centre through a point.
        auto paramOf = [&](ShapePoint p) {
            const double px = p.X - cx;
            const double py = p.Y - cy;
            const double a = (px * wy - py * wx) / det;
            const double b = (ux * py - uy * px) / det;
            return std::atan2(b, a);
        };
        start = paramOf(V[4]);
        sweep = paramOf(V[5]) - start;
        while (sweep <= 0)
            sweep += 2 * std::numbers::pi;
    }
    // Chords of at most 8 pixels: no chord is longer than the arc over it,
    // the curve's speed |-u sin t + w cos t| never exceeds the length of
    // (|u|, |w|) even for a slanted box, and rounding each end to a pixel
    // adds at most 1.5 more.
    const double reach = std::hypot(std::hypot(ux, uy), std::hypot(wx, wy));
    const double steps = std::ceil(sweep * reach / 6.5);
    const int n = static_cast<int>(std::clamp(steps, 1.0, 65536.0));
    auto pointAt = [&](int i) {
        const double t = start + sweep * i / n;
        return ShapePoint{RoundHalfEven(cx + ux * std::cos(t) + wx * std::sin(t)),
                          RoundHalfEven(cy + uy * std::cos(t) + wy * std::sin(t))};
    };
    ShapePoint prev = pointAt(0);
    for (int i = 1; i <= n; ++i) {
        const ShapePoint next = pointAt(i);
        if (HitsSegment(dwX, dwY, prev, next))
            return true;
        prev = next;
    }
    return false;
}

void cArc::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V, std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), WhiteBrush());
    hdc.ArcInBox(BoxCorners(V), QPoint(V[4].X, V[4].Y), QPoint(V[5].X, V[5].Y));
    if (bSelected)
        return;
    DrawBoxDecorations(hdc, V);
}
