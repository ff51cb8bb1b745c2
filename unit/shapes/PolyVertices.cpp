/*
 * Interleaves two coordinate lists into one after checking that both are long enough; values
 * beyond the last index are ignored.
 */
#include "unit/shapes/PolyVertices.h"

std::optional<std::vector<int64_t>> PolyVertices(std::span<const int32_t> xCords, std::span<const int32_t> yCords,
                                                 int32_t dwSize)
{
    if (dwSize < 0)
        return std::nullopt;
    // dwSize is the last index, not a count: 2 means three vertices and six values. Widening
    // before the addition keeps the largest int32 from overflowing.
    const size_t count = static_cast<size_t>(dwSize) + 1;
    if (xCords.size() < count || yCords.size() < count)
        return std::nullopt;
    std::vector<int64_t> coords;
    coords.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        coords.push_back(xCords[i]);
        coords.push_back(yCords[i]);
    }
    return coords;
}
