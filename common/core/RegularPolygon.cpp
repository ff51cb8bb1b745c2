#include "common/core/RegularPolygon.h"

#include "platform/text/Rounding.h"

#include <cmath>

namespace {
// The constants the programs have always used (pi and 2 pi to eleven
// decimals), so the vertices land on the same pixels.
constexpr double Pi = 3.14159265359;
constexpr double TwoPi = 6.28318530718;
}

std::vector<QPoint> RegularPolygonVertices(int32_t nStartX, int32_t nStartY, int32_t nPointerX, int32_t nPointerY,
                                           int32_t nSides)
{
    if (nSides < 3)
        return {};
    const double dx = double(nPointerX) - double(nStartX);
    const double dy = double(nPointerY) - double(nStartY);
    const int32_t nSide = RoundHalfEven(std::sqrt(dx * dx + dy * dy));
    const double r = nSide / (2 * std::sin(Pi / nSides));
    const double step = TwoPi / nSides;
    std::vector<QPoint> vertices;
    vertices.reserve(size_t(nSides));
    for (int32_t i = 0; i < nSides; ++i) {
        const double a = i * step;
        vertices.emplace_back(RoundHalfEven(nStartX + r * std::cos(a)), RoundHalfEven(nStartY + r * std::sin(a)));
    }
    return vertices;
}
