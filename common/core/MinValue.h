#pragma once
// The smaller of two integers (the second when they are equal); the
// rectangle and selection rubber bands take their top-left corner from it.

#include <cstdint>

constexpr int32_t MinValue(int32_t a, int32_t b)
{
    return a < b ? a : b;
}
