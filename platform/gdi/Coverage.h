#pragma once
// The pixels a figure covers, computed without painting anything: thin
// lines, polygon insides, ellipse outlines and insides, arcs and the
// regions of wide pens. DeviceContext paints these sets; keeping them apart
// lets tests look at coverage alone.
//
// Everything is computed only within a clip rectangle (the picture and a
// margin for wide pens), so a figure far larger than the picture, or far
// outside it, costs no more than the part of it that can be seen. Within the
// clip the pixels are exactly those of the unclipped figure. Coordinates may
// reach ±2^30 and more: extents and products are formed in 64 bits or wider.

#include "platform/gdi/SpanSet.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <span>
#include <vector>

class Coverage {
public:
    explicit Coverage(const QRect& clip);

    // One-pixel lines from each point towards the next (from the last back
    // to the first when bClosed), each leaving out its end, united. Built a
    // row at a time, in order.
    SpanSet ThinPath(std::span<const QPoint> points, bool bClosed) const;

    // The inside of a closed polygon, filled alternate: pixel (x, y) belongs
    // when the point (x, y) lies inside, left and top edges included. Less
    // the pixels of *pLess when given (what a pen paints over the inside),
    // left out as the rows are filled.
    SpanSet PolygonFill(std::span<const QPoint> points, const SpanSet* pLess = nullptr) const;

    // A closed polygon as a one-pixel pen and a brush draw it: its outline,
    // as ThinPath(points, true) gives it, and with bInside its inside less
    // the outline, as PolygonFill(points, &outline) gives it; both laid in
    // one walk down the rows, each row's inside between its outline's runs.
    struct ThinFigure {
        SpanSet Outline;
        SpanSet Inside;
    };
    ThinFigure ThinPolygon(std::span<const QPoint> points, bool bInside) const;

    // The region a pen of nWidth (> 1) pixels paints along the path: each
    // segment a band about it (sides as PenShape::BandSides gives them), the
    // pen's round tip at every point for caps and joins.
    SpanSet WidePath(std::span<const QPoint> points, int nWidth, bool bClosed) const;

    // An outline's pixels (in order round it) as a wide pen paints them: the
    // pen's tip at every pixel and its band to the next pixel where the two
    // are neighbours (the outline may leave the clip and come back).
    SpanSet WideOutline(std::span<const QPoint> outline, int nWidth, bool bClosed) const;

    // An ellipse's outline pixels and the pixels strictly inside it; the
    // outline also in order (counter-clockwise as seen on the screen, from
    // the right) when a wide pen or an arc needs it; for an upright ellipse
    // also what a wide pen paints along that path.
    struct Ellipse {
        SpanSet Outline;
        SpanSet Inside;
        std::vector<QPoint> Path;
        SpanSet Pen;
    };

    // An upright ellipse in the box (right and bottom excluded, already in
    // order): its outline and inside as sets (or the inside alone), its
    // path, or both. Where the curve passes exactly halfway between two
    // pixels the outer one is taken. With WidePen the pixels are those a
    // wide pen runs along (and its round tip is made of): of the two on
    // either side of the curve, the one where the ellipse's equation comes
    // nearer zero, which is the inner one where the curve passes halfway or
    // nearly halfway between. With Pen, what a pen nPenWidth (> 1) pixels
    // wide paints along the path (as WideOutline would), built from the
    // rows without listing the path's pixels.
    enum Parts { Sets = 1, Path = 2, WidePen = 4, Inside = 8, Pen = 16, Outline = 32 };
    Ellipse UprightEllipse(int nLeft, int nTop, int nRight, int nBottom, int nParts, int nPenWidth = 0) const;

    // The ellipse C + u·cos t + v·sin t (pixel coordinates): the pixels its
    // curve passes through, thinned to one pixel along it; its sets (with
    // Outline the outline's alone, for a figure no brush fills), its path
    // or both (WidePen does not apply).
    Ellipse TurnedEllipse(QPointF centre, QPointF u, QPointF v, int nParts = Sets | Path) const;

    // The part of a closed outline (in order, as above, round centre) from
    // the first pixel on or after the ray from centre through start
    // (counter-clockwise) to the last one before the ray through end; equal
    // rays give the whole outline. With bLeaveOutEnd (a thin pen) that last
    // pixel is left out too, as a line leaves out its end; a wide pen paints
    // it, as it paints a line's end. endOnCurve is where the end ray meets
    // the curve: when it lies outside the clip, so does the pixel left out,
    // and none is dropped. Directions are compared exactly for an upright
    // ellipse, whose centre lies on the half-pixel grid (nTwiceCx, nTwiceCy
    // are twice it). A wide pen's rays start half a pixel left of and a
    // pixel below the centre (the pixels' directions still from the
    // centre): there its arcs begin and end where the platform's do, a
    // pixel earlier than a thin arc's where an end lies on the pixel just
    // below the middle at the left, a pixel later where an end ray passes
    // just before the pixel next to the middle at the bottom.
    std::vector<QPoint> ArcOfOutline(std::span<const QPoint> outline, long long nTwiceCx, long long nTwiceCy,
                                     QPoint start, QPoint end, QPointF endOnCurve, bool bLeaveOutEnd) const;
    std::vector<QPoint> ArcOfTurnedOutline(std::span<const QPoint> outline, QPointF centre, QPointF start,
                                           QPointF end, QPointF endOnCurve, bool bLeaveOutEnd) const;

    static SpanSet FromPixels(std::span<const QPoint> pixels);

private:
    bool Near(QPointF p, double dMargin) const;

    QRect m_clip;
};
