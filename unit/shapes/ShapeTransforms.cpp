/*
 * Moves, turns, scales and mirrors vertex lists. Each transform fills a new list and gives nothing
 * as soon as one coordinate leaves the allowed range, so the input is never left half changed.
 * Translate and Reflect work in 64-bit integers; Rotate and Zoom work in doubles and round through
 * ToCoordinate.
 */
#include "unit/shapes/ShapeTransforms.h"

#include "platform/text/Rounding.h"

#include <cmath>

namespace ShapeTransforms {
namespace {
bool InRange(int64_t v)
{
    return v >= -ShapeCoordinateLimit && v <= ShapeCoordinateLimit;
}

// The nearest integer, when it lies in the coordinate range.
bool ToCoordinate(double d, int32_t& out)
{
    // Tested before rounding, so NaN, infinities and values too big for 32 bits never reach the
    // conversion. The half pixel admits 2^30 + 0.5, which rounds to even, back to 2^30.
    if (!std::isfinite(d) || d < -static_cast<double>(ShapeCoordinateLimit) - 0.5
        || d > static_cast<double>(ShapeCoordinateLimit) + 0.5)
        return false;
    int32_t r = RoundHalfEven(d);
    if (!InRange(r))
        return false;
    out = r;
    return true;
}

// A rotate drag turns every selected shape by the same two angles at each
// step, the previous one to take its preview away and then the new one, so
// the cosines and sines of the last two angles asked for are kept.
void CosSin(double dAngle, double& c, double& s)
{
    struct Turn {
        double Angle, Cos, Sin;
    };
    // Both entries start as a true result for angle 0, so no empty state is needed. Each thread
    // has its own pair and needs no lock.
    thread_local Turn kept[2] = {{0, 1, 0}, {0, 1, 0}};
    thread_local int next = 0;
    for (const Turn& t : kept) {
        if (t.Angle == dAngle) {
            c = t.Cos;
            s = t.Sin;
            return;
        }
    }
    c = std::cos(dAngle);
    s = std::sin(dAngle);
    kept[next] = {dAngle, c, s};
    // Alternates between 0 and 1, so a miss overwrites the entry stored earlier; a hit leaves the
    // turn unchanged.
    next ^= 1;
}
}

std::optional<Vertices> Translate(const Vertices& V, int32_t dwX, int32_t dwY)
{
    Vertices out(V.size());
    for (size_t i = 0; i < V.size(); ++i) {
        const int64_t x = int64_t{V[i].X} + dwX;
        const int64_t y = int64_t{V[i].Y} + dwY;
        if (!InRange(x) || !InRange(y))
            return std::nullopt;
        out[i] = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
    return out;
}

std::optional<Vertices> Rotate(const Vertices& V, int32_t dwX, int32_t dwY, double dwAngle)
{
    double c = 1, s = 0;
    CosSin(dwAngle, c, s);
    Vertices out(V.size());
    for (size_t i = 0; i < V.size(); ++i) {
        const double dx = static_cast<double>(int64_t{V[i].X} - dwX);
        const double dy = static_cast<double>(int64_t{V[i].Y} - dwY);
        // With y growing downwards a positive angle turns counterclockwise on screen: (10, 0)
        // about (0, 0) by pi/2 becomes (0, -10).
        if (!ToCoordinate(dwX + (dx * c + dy * s), out[i].X) || !ToCoordinate(dwY + (-dx * s + dy * c), out[i].Y))
            return std::nullopt;
    }
    return out;
}

std::optional<Vertices> Zoom(const Vertices& V, int32_t dwX, int32_t dwY, double dwValueX, double dwValueY)
{
    Vertices out(V.size());
    for (size_t i = 0; i < V.size(); ++i) {
        const double dx = static_cast<double>(int64_t{V[i].X} - dwX);
        const double dy = static_cast<double>(int64_t{V[i].Y} - dwY);
        // Centre 100, x 130 and factor 1.5 give 145; a negative factor also mirrors about the
        // centre.
        if (!ToCoordinate(dwX + dx * dwValueX, out[i].X) || !ToCoordinate(dwY + dy * dwValueY, out[i].Y))
            return std::nullopt;
    }
    return out;
}

std::optional<Vertices> Reflect(const Vertices& V, int32_t dwValue, bool bFlag)
{
    Vertices out(V.size());
    for (size_t i = 0; i < V.size(); ++i) {
        const int64_t c = bFlag ? V[i].Y : V[i].X;
        // Equals 2 * dwValue - c: axis 50 takes 30 to 70.
        const int64_t m = (dwValue - c) * 2 + c;
        if (!InRange(m))
            return std::nullopt;
        // Copied whole first, so the coordinate along the axis stays.
        out[i] = V[i];
        (bFlag ? out[i].Y : out[i].X) = static_cast<int32_t>(m);
    }
    return out;
}

}
