#include "platform/text/Rounding.h"

#include <cmath>
#include <limits>

namespace {
double NearestEven(double d)
{
    // std::nearbyint follows the current rounding mode, which is
    // round-to-nearest-even unless someone changed it; do it explicitly.
    double fl = std::floor(d);
    double diff = d - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    // fl is whole, so halving it and flooring are exact: cheaper than fmod
    // on the ties that drawing code meets all the time.
    return std::floor(fl * 0.5) * 2.0 == fl ? fl : fl + 1.0;
}
}

bool FitsInt32(double dValue)
{
    if (!std::isfinite(dValue))
        return false;
    // The range is checked after rounding: 2147483647.4 fits, 2147483647.5 rounds to 2147483648
    // and does not.
    double r = NearestEven(dValue);
    return r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max();
}

int32_t RoundHalfEven(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    double r = NearestEven(dValue);
    if (r <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (r >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int16_t RoundHalfEven16(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    double r = NearestEven(dValue);
    if (r <= std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    if (r >= std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}
