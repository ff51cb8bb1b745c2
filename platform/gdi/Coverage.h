#pragma once
// The pixels a figure covers, computed without painting anything: thin
// lines, polygon insides, ellipse outlines and insides, arcs and the
// regions of wide pens. DeviceContext paints these sets; keeping them apart
// lets tests look at coverage alone.

#include "platform/gdi/SpanSet.h"

#include <QPoint>
#include <QPointF>

#include <span>
#include <vector>

class Coverage {
public:
    // A one-pixel line from a towards b; b itself is left out.
    static std::vector<QPoint> ThinLine(QPoint a, QPoint b);

    // The inside of a closed polygon, filled alternate: pixel (x, y) belongs
    // when its sample point lies inside.
    static SpanSet PolygonFill(std::span<const QPointF> points);

    // The region a pen of nWidth (> 1) pixels paints along the path: each
    // segment centred on it, round caps and joins.
    static SpanSet WidePath(std::span<const QPoint> points, int nWidth, bool bClosed);

    // The pixels of a pen's round tip centred on a point.
    static SpanSet PenTip(QPoint centre, int nWidth);

    // An upright ellipse in the box (right and bottom excluded, already in
    // order): its outline pixels in counter-clockwise order (as seen on the
    // screen) starting at the rightmost pixel of the centre row, and the
    // pixels strictly inside the outline.
    static std::vector<QPoint> EllipseOutline(int nLeft, int nTop, int nRight, int nBottom);
    static SpanSet EllipseInside(int nLeft, int nTop, int nRight, int nBottom);

    // The same for the ellipse C + u·cos t + v·sin t (pixel-centre
    // coordinates), drawn as a closed path of pixels.
    static std::vector<QPoint> TurnedEllipseOutline(QPointF centre, QPointF u, QPointF v);
    static SpanSet TurnedEllipseInside(QPointF centre, QPointF u, QPointF v);

    // The part of a closed outline (in counter-clockwise order) from the
    // pixel whose direction from centre first reaches the start ray to the
    // one where the end ray is reached; the end pixel itself is left out.
    // Equal rays give the whole outline less its start pixel.
    static std::vector<QPoint> ArcOfOutline(const std::vector<QPoint>& outline, QPointF centre, QPointF start,
                                            QPointF end);

    static SpanSet FromPixels(const std::vector<QPoint>& pixels);
};
