#pragma once
// The vertex formulas of the four transformations, as pure functions: each
// maps every vertex of V and answers nothing when a result would leave the
// shapes' coordinate range (or is not a finite number), so a caller never
// sees a partly transformed list. Reals become integers half to even, the
// centre added before the conversion.

#include "unit/shapes/ShapePoint.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ShapeTransforms {

using Vertices = std::vector<ShapePoint>;

// (x + dwX, y + dwY).
std::optional<Vertices> Translate(const Vertices& V, int32_t dwX, int32_t dwY);

// Turned about (dwX, dwY) by dwAngle radians, counter-clockwise as seen on
// the screen: (cx + a, cy + b) goes to (cx + b, cy - a) by a quarter turn.
std::optional<Vertices> Rotate(const Vertices& V, int32_t dwX, int32_t dwY, double dwAngle);

// Scaled about (dwX, dwY) by the factors along each axis.
std::optional<Vertices> Zoom(const Vertices& V, int32_t dwX, int32_t dwY, double dwValueX, double dwValueY);

// Mirrored about the line y = dwValue (bFlag true) or x = dwValue.
std::optional<Vertices> Reflect(const Vertices& V, int32_t dwValue, bool bFlag);

}
