/*
 * Turns polygons, wide pen strokes and pixel lists into sets of horizontal runs, half-open in x.
 * PolygonFill is the core: EdgesByTop cuts the edges to the clip's rows and orders them by first
 * row, then a sweep down the rows fills between the crossings of the edges active there. WidePath
 * stamps the pen's tip at the points and fills a band per segment through PolygonFill, merging
 * everything as bits before making runs. The sweep's work arrays come from a Scratch object, and
 * the ordered edges are a reference into them, so they must outlive the sweep.
 */
#include "platform/gdi/Coverage.h"

#include "platform/gdi/ExactSteps.h"
#include "platform/gdi/PenShape.h"
#include "platform/gdi/RowBits.h"
#include "platform/gdi/RowWalk.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using RowWalk::Edge;
using RowWalk::FillArrays;

Coverage::Coverage(const QRect& clip)
    : m_clip(clip)
{
}

bool Coverage::Near(QPointF p, double dMargin) const
{
    // QRect's right() and bottom() are the last pixels inside, hence the inclusive tests. WidePath
    // passes the pen width as margin, as a tip centred outside the clip can still reach into it.
    return p.x() >= m_clip.left() - dMargin && p.x() <= m_clip.right() + dMargin && p.y() >= m_clip.top() - dMargin
        && p.y() <= m_clip.bottom() + dMargin;
}

const std::vector<Edge>& RowWalk::EdgesByTop(std::span<const QPoint> points, long long nTop, long long nBottom,
                                             FillArrays& arrays)
{
    // Edges are appended without clearing, so the arrays must arrive empty. The result refers to
    // either Edges or Sorted and lasts only while they are left alone.
    std::vector<Edge>& edges = arrays.Edges;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        QPoint p = points[i], q = points[(i + 1) % n];
        // A horizontal edge crosses no row, and its zero height could not serve as the divisor
        // below.
        if (p.y() == q.y())
            continue;
        if (p.y() > q.y())
            std::swap(p, q);
        // Half-open in y so that a vertex shared by two edges counts once.
        const long long yTop = std::max<long long>(p.y(), nTop);
        const long long yEnd = std::min<long long>(q.y(), nBottom + 1);
        if (yTop >= yEnd)
            continue;
        const long long dx = static_cast<long long>(q.x()) - p.x(), dy = static_cast<long long>(q.y()) - p.y();
        // An edge from (0,0) to (10,4) with nTop 2 starts at row 2 with 20/4, x 5, without
        // stepping through the rows above. The product of two int differences can exceed long
        // long, hence Wide.
        edges.push_back({yTop, yEnd, p.x(), CeilStepper(static_cast<Wide>(yTop - p.y()) * dx, dx, dy)});
    }
    if (edges.size() <= 16) {
        InsertionSort(edges, [](const Edge& a, const Edge& b) { return a.YTop < b.YTop; });
        return edges;
    }
    long long yFirst = edges.front().YTop, yLast = yFirst;
    for (const Edge& e : edges) {
        yFirst = std::min(yFirst, e.YTop);
        yLast = std::max(yLast, e.YTop);
    }
    // A counting sort by first row; the table is bounded by the clip's height because the edges
    // are already cut to it. Counts go one slot up so that the sums give each row's first index:
    // tops 3, 3, 5 count to 0, 2, 0, 1 and sum to 0, 2, 2, 3, so row 3 starts at 0 and row 5 at 2.
    std::vector<unsigned>& start = arrays.Start;
    start.assign(static_cast<size_t>(yLast - yFirst) + 2, 0);
    for (const Edge& e : edges)
        ++start[static_cast<size_t>(e.YTop - yFirst) + 1];
    for (size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    arrays.Sorted.resize(edges.size());
    for (const Edge& e : edges)
        arrays.Sorted[start[static_cast<size_t>(e.YTop - yFirst)]++] = e;
    return arrays.Sorted;
}

SpanSet Coverage::PolygonFill(std::span<const QPoint> points, const SpanSet* pLess) const
{
    SpanSet set;
    if (points.size() < 3)
        return set;
    RowWalk::Scratch<FillArrays> scratch;
    FillArrays& arrays = *scratch;
    const std::vector<Edge>& byTop = RowWalk::EdgesByTop(points, m_clip.top(), m_clip.bottom(), arrays);
    if (byTop.empty())
        return set;
    std::vector<Edge>& active = arrays.Active;
    std::vector<long long>& xs = arrays.Xs;
    const long long xLo = m_clip.left(), xHi = m_clip.right() + 1LL;
    // Pixels whose x lies in [xa, xb), less those of the runs to leave out,
    // which come in the same order as the rows and their runs.
    const std::span<const SpanSet::Span> less = pLess ? pLess->Spans() : std::span<const SpanSet::Span>();
    size_t j = 0;
    auto fill = [&](long long row, long long xa, long long xb) {
        const long long from = std::max(xa, xLo), to = std::min(xb, xHi);
        if (from >= to)
            return;
        const int y = static_cast<int>(row), x1 = static_cast<int>(to);
        int x0 = static_cast<int>(from);
        // j only moves forward, past runs that end at or before x0. This needs pLess sorted by row
        // and then by x.
        while (j < less.size() && (less[j].Y < y || (less[j].Y == y && less[j].X1 <= x0)))
            ++j;
        // k looks ahead while j stays, as one left-out run may also cut the row's next fill.
        // Filling [0,10) less [3,5) adds [0,3), moves x0 to 5 and then adds [5,10).
        for (size_t k = j; k < less.size() && less[k].Y == y && less[k].X0 < x1; ++k) {
            if (less[k].X0 > x0)
                set.AddInOrder(y, x0, less[k].X0);
            x0 = std::max(x0, less[k].X1);
            if (x0 >= x1)
                return;
        }
        set.AddInOrder(y, x0, x1);
    };
    size_t next = 0;
    long long y = byTop.front().YTop, nextEnd = 0;
    while (next < byTop.size() || !active.empty()) {
        // Jumps over rows that no edge crosses.
        if (active.empty())
            y = std::max(y, byTop[next].YTop);
        if (next < byTop.size() && byTop[next].YTop <= y) {
            for (; next < byTop.size() && byTop[next].YTop <= y; ++next)
                active.push_back(byTop[next]);
            // nextEnd is the first row at which an active edge is finished; until then no removal
            // is needed.
            nextEnd = active.front().YEnd;
            for (const Edge& e : active)
                nextEnd = std::min(nextEnd, e.YEnd);
        }
        if (active.size() == 2) {
            // Two edges (a convex figure's left and right): every row up to
            // the next edge's end or start is one run between them.
            const long long yStop = std::min(nextEnd, next < byTop.size() ? byTop[next].YTop : nextEnd);
            // The edges in local copies, as the set's stores cannot touch them.
            Edge a = active[0], b = active[1];
            for (;;) {
                const long long xa = a.X0 + a.Step.Value(), xb = b.X0 + b.Step.Value();
                fill(y, std::min(xa, xb), std::max(xa, xb));
                // Leaves before stepping, because the step at the end of the outer loop makes the
                // last move for these edges too.
                if (++y >= yStop)
                    break;
                a.Step.Next();
                b.Step.Next();
            }
            active[0] = a;
            active[1] = b;
        } else {
            xs.clear();
            for (const Edge& e : active)
                xs.push_back(e.X0 + e.Step.Value());
            // Edges may cross one another, so their order can change from row to row.
            std::sort(xs.begin(), xs.end());
            // Pairing gives the even-odd rule: crossings 1, 3, 6, 8 fill [1,3) and [6,8) and leave
            // [3,6) empty.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                fill(y, xs[i], xs[i + 1]);
            ++y;
        }
        if (y >= nextEnd) {
            // Finished edges go before new ones join: with one edge ending at row 5 and another
            // starting there, row 5 sees only the second.
            active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge& e) { return e.YEnd <= y; }),
                         active.end());
            nextEnd = std::numeric_limits<long long>::max();
            for (const Edge& e : active)
                nextEnd = std::min(nextEnd, e.YEnd);
        }
        // Keeps each active edge's crossing in step with y for the next pass.
        for (Edge& e : active)
            e.Step.Next();
    }
    return set;
}

SpanSet Coverage::WidePath(std::span<const QPoint> points, int nWidth, bool bClosed) const
{
    SpanSet set;
    if (points.empty())
        return set;
    const size_t n = points.size();
    const PenShape& pen = PenShape::ForWidth(nWidth);
    // The caps, joins and bands overlap: their union is gathered as bits
    // over the path's box (within the clip).
    long long xMin = points[0].x(), xMax = xMin, yMin = points[0].y(), yMax = yMin;
    for (const QPoint& p : points) {
        xMin = std::min<long long>(xMin, p.x());
        xMax = std::max<long long>(xMax, p.x());
        yMin = std::min<long long>(yMin, p.y());
        yMax = std::max<long long>(yMax, p.y());
    }
    const int l = static_cast<int>(std::max<long long>(xMin - nWidth, m_clip.left()));
    const int r = static_cast<int>(std::min<long long>(xMax + nWidth, m_clip.right()));
    const int t = static_cast<int>(std::max<long long>(yMin - nWidth, m_clip.top()));
    const int b = static_cast<int>(std::min<long long>(yMax + nWidth, m_clip.bottom()));
    if (l > r || t > b)
        return set;
    RowBits bits(QRect(QPoint(l, t), QPoint(r, b)));
    // A tip at each point covers caps and joins alike; a path of one point has no band and is just
    // this dot.
    for (const QPoint& p : points)
        if (Near(p, nWidth))
            for (const PenShape::Row& row : pen.Tip())
                bits.Set(p.y() + row.Dy, p.x() + row.X0, p.x() + row.X1);
    const size_t segments = bClosed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % n];
        if (a == b)
            continue;
        // The margin also gives a horizontal or vertical segment's box an area; intersects()
        // rejects a box without one.
        const QRectF box = QRectF(a, b).normalized().adjusted(-nWidth, -nWidth, nWidth, nWidth);
        if (!box.intersects(QRectF(m_clip)))
            continue;
        int s1x, s1y, s2x, s2y;
        PenShape::BandSides(static_cast<double>(b.x()) - a.x(), static_cast<double>(b.y()) - a.y(), nWidth, s1x, s1y,
                            s2x, s2y);
        const QPoint side1(s1x, s1y), side2(s2x, s2y);
        // Out along one side and back along the other, so the outline does not cross itself.
        const QPoint quad[4] = {a + side1, b + side1, b + side2, a + side2};
        const SpanSet band = PolygonFill(quad);
        for (const SpanSet::Span& s : band.Spans())
            bits.Set(s.Y, s.X0, s.X1);
    }
    bits.AddTo(set);
    return set;
}

SpanSet Coverage::WideOutline(std::span<const QPoint> outline, int nWidth, bool bClosed) const
{
    return PenShape::ForWidth(nWidth).Along(PenShape::RunsOf(outline), bClosed, m_clip);
}

SpanSet Coverage::FromPixels(std::span<const QPoint> pixels)
{
    // Neighbours along a row join into one run as they come.
    SpanSet set;
    // There is at most one run per pixel.
    set.Reserve(pixels.size());
    size_t i = 0;
    while (i < pixels.size()) {
        const int y = pixels[i].y();
        int x0 = pixels[i].x(), x1 = x0;
        size_t j = i + 1;
        for (; j < pixels.size() && pixels[j].y() == y; ++j) {
            const int x = pixels[j].x();
            // A run grows at either end: x 4, 5, 6 and 6, 5, 4 both give [4,7), while 4, 6 gives
            // two runs. A repeated pixel inside a run starts a new one.
            if (x == x1 + 1)
                x1 = x;
            else if (x == x0 - 1)
                x0 = x;
            else
                break;
        }
        set.Add(y, x0, x1 + 1);
        i = j;
    }
    return set;
}
