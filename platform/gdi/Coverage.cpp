#include "platform/gdi/Coverage.h"

#include "platform/gdi/ExactSteps.h"
#include "platform/gdi/PenShape.h"
#include "platform/gdi/RowBits.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// One polygon edge for the row-by-row fill, from its upper end down to
// (not including) the row of its lower end.
struct Edge {
    long long YTop, YEnd; // rows YTop .. YEnd - 1
    long long X0;         // x at YTop
    CeilStepper Step;     // ceil of the crossing's offset from X0
};

// Working arrays kept from one call to the next on this thread (neither
// the thin path nor the polygon fill runs inside itself), which spares a
// small figure's allocations; a large figure's are freed after it.
template <typename Arrays>
class Scratch {
public:
    Scratch()
        : m_arrays(Kept())
    {
    }
    ~Scratch()
    {
        if (m_arrays.IsLarge())
            m_arrays = Arrays();
        m_arrays.Clear();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Arrays& operator*() { return m_arrays; }

private:
    static Arrays& Kept()
    {
        thread_local Arrays arrays;
        return arrays;
    }
    Arrays& m_arrays;
};

// A few elements put in order by insertion.
template <typename T, typename Less>
void InsertionSort(std::vector<T>& v, Less less)
{
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t k = i; k > 0 && less(v[k], v[k - 1]); --k)
            std::swap(v[k], v[k - 1]);
}

// A one-pixel line's runs from its top row down, one on every row it
// crosses within the clip, its end left out. Step i of the line's n along
// its major axis has the minor coordinate nearest to dMinor·i/n, halves
// going down: ceil((2·dMinor·i - n) / 2n). The steps are walked in the
// order that goes down the rows, whichever end the line starts from.
struct LineRuns {
    long long Row = 0, X0 = 0, X1 = 0; // the current run

    // Loads the first run; false when no step lies in the clip.
    bool Start(QPoint a, QPoint b, const QRect& clip)
    {
        const long long dx = static_cast<long long>(b.x()) - a.x();
        const long long dy = static_cast<long long>(b.y()) - a.y();
        m_bXMajor = std::llabs(dx) >= std::llabs(dy);
        const long long n = m_bXMajor ? std::llabs(dx) : std::llabs(dy);
        if (n == 0)
            return false;
        m_major0 = m_bXMajor ? a.x() : a.y();
        m_minor0 = m_bXMajor ? a.y() : a.x();
        const long long dMinor = m_bXMajor ? dy : dx;
        m_step = (m_bXMajor ? dx : dy) > 0 ? 1 : -1;
        const long long majLo = m_bXMajor ? clip.left() : clip.top();
        const long long majHi = m_bXMajor ? clip.right() : clip.bottom();
        const long long minLo = m_bXMajor ? clip.top() : clip.left();
        const long long minHi = m_bXMajor ? clip.bottom() : clip.right();
        auto minor = [&](long long i) {
            return m_minor0 + CeilDiv(2 * static_cast<Wide>(dMinor) * i - n, 2 * static_cast<Wide>(n));
        };
        // Steps whose major coordinate is inside the clip ...
        long long i0 = m_step > 0 ? majLo - m_major0 : m_major0 - majHi;
        long long i1 = m_step > 0 ? majHi - m_major0 : m_major0 - majLo;
        i0 = std::max(i0, 0LL);
        i1 = std::min(i1, n - 1);
        // ... and, the minor coordinate running one way, whose minor one is
        // too (as every step's is when both ends lie within the clip's
        // minor range).
        const long long minorEnd = m_minor0 + dMinor;
        const bool bMinorInside = m_minor0 >= minLo && m_minor0 <= minHi && minorEnd >= minLo && minorEnd <= minHi;
        if (bMinorInside) {
            // Nothing to narrow.
        } else if (dMinor >= 0) {
            i0 = std::max(i0, FirstTrue(i0, i1, [&](long long i) { return minor(i) >= minLo; }));
            i1 = std::min(i1, FirstTrue(i0, i1, [&](long long i) { return minor(i) > minHi; }) - 1);
        } else {
            i0 = std::max(i0, FirstTrue(i0, i1, [&](long long i) { return minor(i) <= minHi; }));
            i1 = std::min(i1, FirstTrue(i0, i1, [&](long long i) { return minor(i) < minLo; }) - 1);
        }
        if (i0 > i1)
            return false;
        // Down the rows: the row is the major coordinate of a steep line,
        // the minor one of a flat line.
        const bool bForward = m_bXMajor ? dMinor >= 0 : m_step > 0;
        m_di = bForward ? 1 : -1;
        m_i = bForward ? i0 : i1;
        m_iStop = bForward ? i1 + 1 : i0 - 1;
        if (m_bXMajor) {
            // A flat line walks its rows, not its steps: step i lies on row
            // k (from the start) or above while 2·dMinor·i - n <= 2n·k. With
            // v = ceil(-(2n·k + n) / 2·|dMinor|), stepped a row at a time,
            // row k's last step is -v going down (dMinor > 0), v going up.
            m_k = CeilDiv(2 * static_cast<Wide>(dMinor) * m_i - n, 2 * static_cast<Wide>(n));
            m_bLevel = dMinor == 0;
            if (!m_bLevel)
                m_s = CeilStepper(-(2 * static_cast<Wide>(n) * m_k + n), -2 * n, 2 * std::llabs(dMinor));
        } else {
            m_s = CeilStepper(2 * static_cast<Wide>(dMinor) * m_i - n, m_di * 2 * dMinor, 2 * n);
        }
        return Next();
    }

    // Loads the next row's run; false when the line has no more.
    bool Next()
    {
        if (m_i == m_iStop)
            return false;
        if (!m_bXMajor) {
            Row = m_major0 + m_step * m_i;
            X0 = m_minor0 + m_s.Value();
            X1 = X0 + 1;
            m_i += m_di;
            m_s.Next();
            return true;
        }
        // The steps of one row make one run.
        Row = m_minor0 + m_k;
        long long last = m_iStop - m_di;
        if (!m_bLevel) {
            const long long v = m_s.Value();
            last = m_di > 0 ? std::min(last, -v) : std::max(last, v);
            m_s.Next();
        }
        const long long xa = m_major0 + m_step * m_i, xb = m_major0 + m_step * last;
        X0 = std::min(xa, xb);
        X1 = std::max(xa, xb) + 1;
        m_i = last + m_di;
        ++m_k;
        return true;
    }

private:
    bool m_bXMajor = true, m_bLevel = false;
    long long m_major0 = 0, m_minor0 = 0, m_i = 0, m_iStop = 0;
    long long m_k = 0; // a flat line's row, from its start
    int m_step = 1, m_di = 1;
    CeilStepper m_s;
};

struct PathArrays {
    std::vector<LineRuns> Lines, Active;
    std::vector<std::pair<long long, long long>> Runs;
    bool IsLarge() const { return Lines.capacity() > 1024; }
    void Clear()
    {
        Lines.clear();
        Active.clear();
    }
};

struct FillArrays {
    std::vector<Edge> Edges, Sorted, Active;
    std::vector<long long> Xs;
    std::vector<unsigned> Start;
    bool IsLarge() const { return Edges.capacity() > 1024 || Start.capacity() > 4096; }
    void Clear()
    {
        Edges.clear();
        Active.clear();
    }
};

} // namespace

Coverage::Coverage(const QRect& clip)
    : m_clip(clip)
{
}

bool Coverage::Near(QPointF p, double dMargin) const
{
    return p.x() >= m_clip.left() - dMargin && p.x() <= m_clip.right() + dMargin && p.y() >= m_clip.top() - dMargin
        && p.y() <= m_clip.bottom() + dMargin;
}

SpanSet Coverage::ThinPath(std::span<const QPoint> points, bool bClosed) const
{
    SpanSet set;
    const size_t n = points.size();
    if (n < 2)
        return set;
    Scratch<PathArrays> scratch;
    PathArrays& arrays = *scratch;
    std::vector<LineRuns>& lines = arrays.Lines;
    const size_t segments = bClosed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        LineRuns line;
        if (line.Start(points[i], points[(i + 1) % n], m_clip))
            lines.push_back(line);
    }
    // By top row; then a row at a time, each line crossing it giving one
    // run, so the set is built in order.
    auto byTop = [](const LineRuns& a, const LineRuns& b) { return a.Row < b.Row; };
    if (lines.size() <= 16)
        InsertionSort(lines, byTop);
    else
        std::sort(lines.begin(), lines.end(), byTop);
    std::vector<LineRuns>& active = arrays.Active;
    std::vector<std::pair<long long, long long>>& runs = arrays.Runs;
    size_t next = 0;
    long long y = 0;
    while (next < lines.size() || !active.empty()) {
        if (active.empty())
            y = lines[next].Row;
        for (; next < lines.size() && lines[next].Row <= y; ++next)
            active.push_back(lines[next]);
        auto add = [&](const LineRuns& line) {
            set.AddInOrder(static_cast<int>(y), static_cast<int>(line.X0), static_cast<int>(line.X1));
        };
        // Up to the next line's top, rows crossed by one line or two (a
        // closed convex figure's sides, most of the time) are walked with
        // the lines in local copies.
        const long long yStop = next < lines.size() ? lines[next].Row : std::numeric_limits<long long>::max();
        if (active.size() == 1) {
            LineRuns a = active[0];
            bool bA;
            do {
                add(a);
                ++y;
                bA = a.Next();
            } while (bA && y < yStop);
            active.clear();
            if (bA)
                active.push_back(a);
            continue;
        }
        if (active.size() == 2) {
            LineRuns a = active[0], b = active[1];
            bool bA, bB;
            do {
                const bool bInOrder = a.X0 <= b.X0;
                add(bInOrder ? a : b);
                add(bInOrder ? b : a);
                ++y;
                bA = a.Next();
                bB = b.Next();
            } while (bA && bB && y < yStop);
            active.clear();
            if (bA)
                active.push_back(a);
            if (bB)
                active.push_back(b);
            continue;
        }
        // More lines: this row's runs put in order.
        runs.clear();
        for (const LineRuns& line : active)
            runs.emplace_back(line.X0, line.X1);
        auto byStart = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (runs.size() <= 16)
            InsertionSort(runs, byStart);
        else
            std::sort(runs.begin(), runs.end(), byStart);
        for (const auto& [x0, x1] : runs)
            set.AddInOrder(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
        size_t kept = 0;
        for (size_t i = 0; i < active.size(); ++i)
            if (active[i].Next() && kept++ != i)
                active[kept - 1] = active[i];
        active.resize(kept);
        ++y;
    }
    return set;
}

SpanSet Coverage::PolygonFill(std::span<const QPoint> points, const SpanSet* pLess) const
{
    SpanSet set;
    const size_t n = points.size();
    if (n < 3)
        return set;
    Scratch<FillArrays> scratch;
    FillArrays& arrays = *scratch;
    const long long clipTop = m_clip.top(), clipBottom = m_clip.bottom();
    // The edge table, by upper row; horizontal edges cross no row.
    std::vector<Edge>& edges = arrays.Edges;
    for (size_t i = 0; i < n; ++i) {
        QPoint p = points[i], q = points[(i + 1) % n];
        if (p.y() == q.y())
            continue;
        if (p.y() > q.y())
            std::swap(p, q);
        // Half-open in y so that a vertex shared by two edges counts once.
        const long long yTop = std::max<long long>(p.y(), clipTop);
        const long long yEnd = std::min<long long>(q.y(), clipBottom + 1);
        if (yTop >= yEnd)
            continue;
        const long long dx = static_cast<long long>(q.x()) - p.x(), dy = static_cast<long long>(q.y()) - p.y();
        edges.push_back({yTop, yEnd, p.x(), CeilStepper(static_cast<Wide>(yTop - p.y()) * dx, dx, dy)});
    }
    if (edges.empty())
        return set;
    // By upper row: a few edges sorted in place, many counted into the
    // clip's rows (no more than rows plus edges).
    long long yFirst = edges.front().YTop, yLast = yFirst;
    for (const Edge& e : edges) {
        yFirst = std::min(yFirst, e.YTop);
        yLast = std::max(yLast, e.YTop);
    }
    std::vector<Edge>* sorted = &edges;
    if (edges.size() <= 16) {
        InsertionSort(edges, [](const Edge& a, const Edge& b) { return a.YTop < b.YTop; });
    } else {
        std::vector<unsigned>& start = arrays.Start;
        start.assign(static_cast<size_t>(yLast - yFirst) + 2, 0);
        for (const Edge& e : edges)
            ++start[static_cast<size_t>(e.YTop - yFirst) + 1];
        for (size_t r = 1; r < start.size(); ++r)
            start[r] += start[r - 1];
        arrays.Sorted.resize(edges.size());
        for (const Edge& e : edges)
            arrays.Sorted[start[static_cast<size_t>(e.YTop - yFirst)]++] = e;
        sorted = &arrays.Sorted;
    }
    const std::vector<Edge>& byTop = *sorted;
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
        while (j < less.size() && (less[j].Y < y || (less[j].Y == y && less[j].X1 <= x0)))
            ++j;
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
    long long y = yFirst, nextEnd = 0;
    while (next < byTop.size() || !active.empty()) {
        if (active.empty())
            y = std::max(y, byTop[next].YTop);
        if (next < byTop.size() && byTop[next].YTop <= y) {
            for (; next < byTop.size() && byTop[next].YTop <= y; ++next)
                active.push_back(byTop[next]);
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
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                fill(y, xs[i], xs[i + 1]);
            ++y;
        }
        if (y >= nextEnd) {
            active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge& e) { return e.YEnd <= y; }),
                         active.end());
            nextEnd = std::numeric_limits<long long>::max();
            for (const Edge& e : active)
                nextEnd = std::min(nextEnd, e.YEnd);
        }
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
        const QRectF box = QRectF(a, b).normalized().adjusted(-nWidth, -nWidth, nWidth, nWidth);
        if (!box.intersects(QRectF(m_clip)))
            continue;
        int s1x, s1y, s2x, s2y;
        PenShape::BandSides(static_cast<double>(b.x()) - a.x(), static_cast<double>(b.y()) - a.y(), nWidth, s1x, s1y,
                            s2x, s2y);
        const QPoint side1(s1x, s1y), side2(s2x, s2y);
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
    set.Reserve(pixels.size());
    size_t i = 0;
    while (i < pixels.size()) {
        const int y = pixels[i].y();
        int x0 = pixels[i].x(), x1 = x0;
        size_t j = i + 1;
        for (; j < pixels.size() && pixels[j].y() == y; ++j) {
            const int x = pixels[j].x();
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
