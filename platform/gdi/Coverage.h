#pragma once
// The pixels a figure covers, computed without painting anything: thin
// lines, polygon insides, ellipse outlines and insides, arcs and the
// regions of wide pens. DeviceContext paints these sets; keeping them apart
// lets tests look at coverage alone.
//
// Everything is computed only within a clip rectangle (the picture and a
// margin for wide pens), so a figure far larger than the picture, or far
// outside it, costs no more than the part of it that can be seen. Within the
// clip the pixels are exactly those of the unclipped figure.

#include "platform/gdi/SpanSet.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <span>
#include <vector>

class Coverage {
public:
    explicit Coverage(const QRect& clip);

    // A one-pixel line from a towards b; b itself is left out.
    std::vector<QPoint> ThinLine(QPoint a, QPoint b) const;

    // The inside of a closed polygon, filled alternate: pixel (x, y) belongs
    // when the point (x, y) lies inside, left and top edges included.
    SpanSet PolygonFill(std::span<const QPointF> points) const;

    // The region a pen of nWidth (> 1) pixels paints along the path: each
    // segment centred on it, round caps and joins. Only consecutive points
    // are joined, so a path may be given in pieces.
    SpanSet WidePath(std::span<const QPoint> points, int nWidth, bool bClosed) const;

    // An outline's pixels (in order round it) as a wide pen paints them:
    // the outline split where it leaves the clip, each piece a wide path.
    SpanSet WideOutline(const std::vector<QPoint>& outline, int nWidth, bool bClosed) const;

    // The pixels of a pen's round tip centred on a point.
    static SpanSet PenTip(QPoint centre, int nWidth);

    // An upright ellipse in the box (right and bottom excluded, already in
    // order): its outline pixels in counter-clockwise order (as seen on the
    // screen) from the right, and the pixels strictly inside the outline.
    std::vector<QPoint> EllipseOutline(int nLeft, int nTop, int nRight, int nBottom) const;
    SpanSet EllipseInside(int nLeft, int nTop, int nRight, int nBottom) const;

    // The same for the ellipse C + u·cos t + v·sin t (pixel coordinates).
    std::vector<QPoint> TurnedEllipseOutline(QPointF centre, QPointF u, QPointF v) const;
    SpanSet TurnedEllipseInside(QPointF centre, QPointF u, QPointF v) const;

    // The part of a closed outline from the first pixel on or after the ray
    // from centre through start (counter-clockwise) to the last one before
    // the ray through end, less that last pixel, which the arc leaves out as
    // a line leaves out its end; equal rays give the whole outline less that
    // pixel. endOnCurve is where the end ray meets the curve: when it lies
    // outside the clip, so does the pixel left out, and none is dropped.
    std::vector<QPoint> ArcOfOutline(const std::vector<QPoint>& outline, QPointF centre, QPointF start, QPointF end,
                                     QPointF endOnCurve) const;

    static SpanSet FromPixels(const std::vector<QPoint>& pixels);

private:
    bool Near(QPointF p, double dMargin) const;

    QRect m_clip;
};
