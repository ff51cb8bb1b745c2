#pragma once
// A vertex of a shape: canvas pixels, signed 32-bit.

#include <cstdint>

struct ShapePoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const ShapePoint&, const ShapePoint&) = default;
};
