#pragma once
// The arithmetic behind the shapes' measurements, on vertex lists, in
// double precision. With UseUnits every horizontal pixel difference is
// divided by GridSizeX and every vertical one by GridSizeY, then multiplied
// by UnitScale; a grid size of 0 or below makes the conversion impossible
// and every function answers false with 0.

#include "unit/shapes/ShapePoint.h"
#include "unit/shapes/ShapeSettings.h"

#include <vector>

namespace ShapeMeasures {

// The sum of the sides V(0)-V(1), ..., and V(last)-V(0) when bClosed.
bool PathLength(const ShapeSettings& settings, const std::vector<ShapePoint>& V, bool bClosed, double& dLength);

// The area of the polygon V(0) .. V(n), from the offsets to V(0).
bool PolygonArea(const ShapeSettings& settings, const std::vector<ShapePoint>& V, size_t n, double& dArea);

// The semi-axes of the ellipse in the box V(0) .. V(3): half of each side.
bool EllipseAxes(const ShapeSettings& settings, const std::vector<ShapePoint>& V, double& a, double& b);

// The angle at V(1) between the sides to V(0) and to V(2), in degrees from
// pixel coordinates; false with 0 when a side has no length.
bool AngleAtSecondVertex(const std::vector<ShapePoint>& V, double& dAngle);

}
