#pragma once
// Routines of the shape model that belong to no one class: vertex labels,
// the crossing test behind HitTest, the paste offset of records, and the
// factory the record readers use to make the shape a tag names.

#include "unit/shapes/ShapePoint.h"
#include "unit/shapes/ShapeResult.h"
#include "unit/shapes/ShapeSettings.h"

#include <QString>

#include <cstdint>
#include <memory>

class cShape;

// The label of vertex i: "Α" .. "Ω" for 0 .. 23, then two letters
// (24 "ΑΑ", 599 "ΩΩ", repeating from 600). A negative i is OutOfRange.
ShapeResult GetPointName(const ShapeSettings& settings, int32_t i, QString& sName);

// +1 when P = (c.Y - a.Y)(b.X - a.X) exceeds Q = (c.X - a.X)(b.Y - a.Y),
// otherwise -1 (three points on one line give -1). Exact for any int32.
int GetOrientation(ShapePoint a, ShapePoint b, ShapePoint c);

// True when segment p1-p2 crosses segment p3-p4 in the sense of
// GetOrientation: o1 != o2 and o3 != o4.
bool SegmentsIntersect(ShapePoint p1, ShapePoint p2, ShapePoint p3, ShapePoint p4);

// The shift Load applies to every vertex when pasting.
int32_t GetPasteOffset();

// A new, empty shape of the class a record tag names; null for an unknown tag.
std::unique_ptr<cShape> NewShapeOfType(const QString& sType, const ShapeSettings& settings);
