/*
 * Gathers the model's free helpers, of which only the crossing test has layers: SegmentsIntersect
 * asks GetOrientation four times and compares the answers. The others stand alone, and the factory
 * is where a record's type text becomes a concrete class.
 */
#include "unit/shapes/ShapeRoutines.h"

#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

ShapeResult GetPointName(const ShapeSettings& settings, int32_t i, QString& sName)
{
    if (i < 0)
        return ShapeResult::OutOfRange;
    QString name = settings.PointLetters[i % 24];
    // The first letter counts full rounds of 24, starting at one. For i = 50 the remainder is 2
    // and the round 2, so the letters at 1 and 2 give "ΒΓ". The outer remainder keeps the index in
    // range from 600 on.
    if (i / 24 > 0)
        name.prepend(settings.PointLetters[(i / 24 - 1) % 24]);
    sName = name;
    return ShapeResult::Ok;
}

int GetOrientation(ShapePoint a, ShapePoint b, ShapePoint c)
{
    // Differences of two int32 need 33 bits and their products 66, so the
    // products are formed in 128 bits: exact for every coordinate.
    const int64_t bx = int64_t{b.X} - a.X;
    const int64_t by = int64_t{b.Y} - a.Y;
    const int64_t cx = int64_t{c.X} - a.X;
    const int64_t cy = int64_t{c.Y} - a.Y;
    const __int128 p = static_cast<__int128>(cy) * bx;
    const __int128 q = static_cast<__int128>(cx) * by;
    // There is no 0 for a tie, so a product of two results is either 1 or -1. For a (0,0), b
    // (10,0), c (0,5) p is 50 and q is 0, giving 1.
    return p > q ? 1 : -1;
}

bool SegmentsIntersect(ShapePoint p1, ShapePoint p2, ShapePoint p3, ShapePoint p4)
{
    const int o1 = GetOrientation(p3, p4, p1);
    const int o2 = GetOrientation(p3, p4, p2);
    const int o3 = GetOrientation(p1, p2, p3);
    const int o4 = GetOrientation(p1, p2, p4);
    // A product below 1 means the two ends lie on different sides of the other segment's line, and
    // both pairs must do so. Overlapping segments on one line give -1 four times and so count as
    // not crossing.
    return o1 * o2 < 1 && o3 * o4 < 1;
}

int32_t GetPasteOffset()
{
    return 15;
}

std::unique_ptr<cShape> NewShapeOfType(const QString& sType, const ShapeSettings& settings)
{
    // Tags are compared exactly, including case. A new shape class needs its own branch here, or
    // its tag ends in the null result that callers must check.
    if (sType == u"cPoint")
        return std::make_unique<cPoint>(settings);
    if (sType == u"cLine")
        return std::make_unique<cLine>(settings);
    if (sType == u"cPolyline")
        return std::make_unique<cPolyline>(settings);
    if (sType == u"cRectangle")
        return std::make_unique<cRectangle>(settings);
    if (sType == u"cEllipse")
        return std::make_unique<cEllipse>(settings);
    if (sType == u"cArc")
        return std::make_unique<cArc>(settings);
    if (sType == u"cPolygon")
        return std::make_unique<cPolygon>(settings);
    return nullptr;
}
