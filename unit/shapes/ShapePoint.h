#pragma once
// A vertex of a shape: canvas pixels, signed 32-bit.

#include <cstdint>

struct ShapePoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const ShapePoint&, const ShapePoint&) = default;
};

// Coordinates a shape may hold: within +-2^30 canvas pixels, so that every
// difference and product the model forms stays exact.
inline constexpr int64_t ShapeCoordinateLimit = int64_t{1} << 30;
