#pragma once
// The vertex list a polyline or polygon is made from: (xCords[i], yCords[i])
// for i = 0 .. dwSize, as x0, y0, x1, y1, ...; nothing when dwSize is
// negative or a list holds too few values.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

std::optional<std::vector<int64_t>> PolyVertices(std::span<const int32_t> xCords, std::span<const int32_t> yCords,
                                                 int32_t dwSize);
