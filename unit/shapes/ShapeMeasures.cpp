/*
 * Measures paths, polygons and ellipse boxes by turning vertex pairs into offsets with Convert,
 * which applies the grid and unit scale in one place. Distance builds on it for lengths and axes,
 * while PolygonArea uses the offsets directly. The angle bypasses the settings and works on raw
 * pixels. Results come back through the reference parameter, with the return value telling whether
 * they count.
 */
#include "unit/shapes/ShapeMeasures.h"

#include <cmath>

namespace ShapeMeasures {
namespace {
// A difference along each axis, converted to the measuring unit.
bool Convert(const ShapeSettings& s, ShapePoint from, ShapePoint to, double& dx, double& dy)
{
    // One operand is made a double before subtracting, so far apart int32 coordinates cannot
    // overflow.
    dx = static_cast<double>(to.X) - from.X;
    dy = static_cast<double>(to.Y) - from.Y;
    if (!s.UseUnits)
        return true;
    if (s.GridSizeX <= 0 || s.GridSizeY <= 0)
        return false;
    // With a grid size of 25 and a unit scale of 2, a difference of 50 pixels becomes 4.
    dx = dx / s.GridSizeX * s.UnitScale;
    dy = dy / s.GridSizeY * s.UnitScale;
    return true;
}

bool Distance(const ShapeSettings& s, ShapePoint from, ShapePoint to, double& d)
{
    double dx = 0;
    double dy = 0;
    if (!Convert(s, from, to, dx, dy))
        return false;
    d = std::sqrt(dy * dy + dx * dx);
    return true;
}

bool Fail(double& out)
{
    out = 0;
    return false;
}
}

bool PathLength(const ShapeSettings& settings, const std::vector<ShapePoint>& V, bool bClosed, double& dLength)
{
    double sum = 0;
    double d = 0;
    for (size_t i = 0; i + 1 < V.size(); ++i) {
        if (!Distance(settings, V[i], V[i + 1], d))
            return Fail(dLength);
        sum += d;
    }
    // The closing side of a single vertex has length 0, and an empty list is skipped because
    // back() and front() need an element.
    if (bClosed && !V.empty()) {
        if (!Distance(settings, V.back(), V.front(), d))
            return Fail(dLength);
        sum += d;
    }
    dLength = sum;
    return true;
}

bool PolygonArea(const ShapeSettings& settings, const std::vector<ShapePoint>& V, size_t n, double& dArea)
{
    // The grid is checked once up front, which is why the loop can ignore the result of Convert.
    if (settings.UseUnits && (settings.GridSizeX <= 0 || settings.GridSizeY <= 0))
        return Fail(dArea);
    double sum = 0;
    double px = 0;
    double py = 0;
    for (size_t i = 0; i < n && i + 1 < V.size(); ++i) {
        double dx = 0;
        double dy = 0;
        Convert(settings, V[0], V[i + 1], dx, dy);
        // Adds the signed triangle between V[0], the previous vertex and this one; the first pass
        // only stores an offset. For (0,0), (4,0), (4,3) and n = 2 the second pass adds 0.5 * (3 *
        // 4 - 4 * 0) = 6. Signs let the triangles of a concave outline cancel, so the absolute
        // value is taken only at the end.
        if (i > 0)
            sum += 0.5 * (dy * px - dx * py);
        px = dx;
        py = dy;
    }
    dArea = std::fabs(sum);
    return true;
}

bool EllipseAxes(const ShapeSettings& settings, const std::vector<ShapePoint>& V, double& a, double& b)
{
    // The size test must stand first, as it guards the indexing after it. The first distance may
    // already have filled a when the second fails, so both are reset.
    if (V.size() < 3 || !Distance(settings, V[0], V[1], a) || !Distance(settings, V[1], V[2], b)) {
        a = 0;
        b = 0;
        return false;
    }
    a /= 2;
    b /= 2;
    return true;
}

bool AngleAtSecondVertex(const std::vector<ShapePoint>& V, double& dAngle)
{
    if (V.size() < 3)
        return Fail(dAngle);
    const double ux = static_cast<double>(V[1].X) - V[0].X;
    const double uy = static_cast<double>(V[1].Y) - V[0].Y;
    const double vx = static_cast<double>(V[2].X) - V[1].X;
    const double vy = static_cast<double>(V[2].Y) - V[1].Y;
    const double lu = std::sqrt(ux * ux + uy * uy);
    const double lv = std::sqrt(vx * vx + vy * vy);
    if (lu == 0 || lv == 0)
        return Fail(dAngle);
    // Both vectors point along the path, V[0] to V[1] to V[2], so c is the cosine of the turn at
    // V[1], not of the angle between the sides.
    const double c = (ux / lu) * (vx / lv) + (uy / lu) * (vy / lv);
    // This is the squared sine of the turn. Rounding can take it below 0, and the formula further
    // down needs a positive root to divide by.
    const double root = -c * c + 1;
    if (root <= 0) {
        // The second side continues the first (straight, 180) or runs back
        // along it (folded, 0).
        dAngle = c > 0 ? 180.0 : 0.0;
        return true;
    }
    // The arctangent plus a quarter turn is the arc cosine of c, and 180 minus the turn is the
    // angle wanted. For (0,0), (10,0), (10,10) c is 0, the turn about 90 and the result about 90.
    dAngle = 180 - (std::atan(-c / std::sqrt(root)) + 1.5708) * 180 / 3.14159265359;
    return true;
}

}
