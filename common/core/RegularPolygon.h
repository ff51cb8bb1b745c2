#pragma once
// The vertices of the regular polygon that the regular-polygon tools of
// Unit and Mosaic draw: the press point (nStartX, nStartY) is the centre,
// the drag to (nPointerX, nPointerY) gives the length of one side (rounded
// to a whole pixel), and vertex 0 lies on the circumscribed circle straight
// to the right of the centre, the others following clockwise on the screen
// (y grows downwards). Each coordinate is rounded to the nearest integer,
// halves to even. nSides is 3 or more; fewer gives no vertices.

#include <QPoint>

#include <cstdint>
#include <vector>

std::vector<QPoint> RegularPolygonVertices(int32_t nStartX, int32_t nStartY, int32_t nPointerX, int32_t nPointerY,
                                           int32_t nSides);
