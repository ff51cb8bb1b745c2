// Coverage of one-pixel paths, and of polygons drawn with a one-pixel pen:
// the path's lines (and a filled polygon's edges) are stepped down the rows
// together, each exactly and without a division, so the outline's runs come
// out in order and each row's inside is laid between them as the row is
// made, with no second pass to take the outline out of it.
#include "platform/gdi/Coverage.h"

#include "platform/gdi/ExactSteps.h"
#include "platform/gdi/RowWalk.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

using RowWalk::Edge;
using RowWalk::FillArrays;

constexpr long long kNever = std::numeric_limits<long long>::max();

// A one-pixel line's runs from its top row down, one on every row it
// crosses within the clip, its end left out. Step i of the line's n along
// its major axis has the minor coordinate nearest to dMinor·i/n, halves
// going down: ceil((2·dMinor·i - n) / 2n). The steps are walked in the
// order that goes down the rows, whichever end the line starts from. A
// steep line's run is the pixel of its one step on the row; a flat line's
// lies between the two columns where its steps pass from the row above to
// this one and from this one to the next. Either column is followed from
// row to row exactly, by additions alone.
class LineRuns {
public:
    long long Row = 0, LastRow = 0; // the line's first row and its last
    long long X0 = 0, X1 = 0;       // the current row's run

    // Loads the first run; false when no step lies in the clip.
    bool Start(QPoint a, QPoint b, const QRect& clip);

    // Loads the next row's run (past LastRow it means nothing).
    void Next()
    {
        m_s.Next();
        Load();
    }

    // The runs of row y (the current one) and the n - 1 after it, into x0s
    // and x1s, then loads the run of the row after them: as n calls of Next
    // would, in a loop whose stepper stays in registers.
    void Take(long long y, int n, long long* x0s, long long* x1s);

private:
    void Load()
    {
        // A steep line's pixel, or a flat line's column below this row,
        // within the columns of its steps in the clip.
        const long long x = std::clamp(m_base + m_s.Value(), m_lo, m_hi);
        const long long other = m_bFlat ? m_prev : x + 1;
        X0 = std::min(x, other);
        X1 = std::max(x, other);
        m_prev = x;
    }

    CeilStepper m_s;
    long long m_base = 0, m_lo = 0, m_hi = 0, m_prev = 0;
    bool m_bFlat = false;
    bool m_bRising = false; // a flat line's columns grow down the rows
};

bool LineRuns::Start(QPoint a, QPoint b, const QRect& clip)
{
    const long long dx = static_cast<long long>(b.x()) - a.x();
    const long long dy = static_cast<long long>(b.y()) - a.y();
    const bool bXMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = bXMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0)
        return false;
    const long long major0 = bXMajor ? a.x() : a.y();
    const long long minor0 = bXMajor ? a.y() : a.x();
    const long long dMinor = bXMajor ? dy : dx;
    const int step = (bXMajor ? dx : dy) > 0 ? 1 : -1;
    const long long majLo = bXMajor ? clip.left() : clip.top();
    const long long majHi = bXMajor ? clip.right() : clip.bottom();
    const long long minLo = bXMajor ? clip.top() : clip.left();
    const long long minHi = bXMajor ? clip.bottom() : clip.right();
    auto minor = [&](long long i) {
        // Step 0 is the start's own (ceil(-1/2) = 0), with no division.
        return i == 0 ? minor0 : minor0 + CeilDiv(2 * static_cast<Wide>(dMinor) * i - n, 2 * static_cast<Wide>(n));
    };
    // Steps whose major coordinate is inside the clip ...
    long long i0 = step > 0 ? majLo - major0 : major0 - majHi;
    long long i1 = step > 0 ? majHi - major0 : major0 - majLo;
    i0 = std::max(i0, 0LL);
    i1 = std::min(i1, n - 1);
    // ... and, the minor coordinate running one way, whose minor one is
    // too (as every step's is when both ends lie within the clip's minor
    // range).
    const long long minorEnd = minor0 + dMinor;
    const bool bMinorInside = minor0 >= minLo && minor0 <= minHi && minorEnd >= minLo && minorEnd <= minHi;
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
    if (!bXMajor) {
        // A steep line: its rows are its steps.
        const bool bDown = step > 0;
        const long long iFirst = bDown ? i0 : i1;
        Row = major0 + step * iFirst;
        LastRow = major0 + step * (bDown ? i1 : i0);
        m_bFlat = false;
        m_base = minor0;
        m_lo = std::numeric_limits<long long>::min();
        m_hi = kNever;
        m_s = CeilStepper(2 * static_cast<Wide>(dMinor) * iFirst - n, (bDown ? 2 : -2) * dMinor, 2 * n);
        Load();
        return true;
    }
    // A flat line: its steps in the clip cover these columns.
    m_bFlat = true;
    m_lo = step > 0 ? major0 + i0 : major0 - i1;
    m_hi = step > 0 ? major0 + i1 + 1 : major0 - i0 + 1;
    if (dMinor == 0) {
        Row = LastRow = minor0;
        X0 = m_lo;
        X1 = m_hi;
        return true;
    }
    // Down the rows the steps go forward when dMinor > 0. Below row k
    // (from the start) the steps pass on at L = floor((2n·k + n) / 2·dMinor)
    // + 1 going forward (the first step of row k + 1), at v = ceil(-(2n·k +
    // n) / 2·|dMinor|) going back (the first step of row k); step s lies in
    // column major0 + step·s, so that column is major0 + L (or v) going
    // right and major0 + 1 - L going left.
    const bool bForward = dMinor > 0;
    const long long kFirst = minor(bForward ? i0 : i1) - minor0;
    LastRow = minor(bForward ? i1 : i0);
    const long long den = 2 * std::llabs(dMinor);
    const Wide m = 2 * static_cast<Wide>(n) * (kFirst - 1) + n; // the row above the first
    Wide num0 = bForward ? m + 1 : -m;
    long long numStep = bForward ? 2 * n : -2 * n;
    m_base = major0;
    if (step < 0) {
        // -ceil(p / den) = ceil((-p - den + 1) / den).
        num0 = -num0 - den + 1;
        numStep = -numStep;
        m_base = major0 + 1;
    }
    m_s = CeilStepper(num0, numStep, den);
    m_bRising = bForward == (step > 0);
    m_prev = std::clamp(m_base + m_s.Value(), m_lo, m_hi);
    Row = minor0 + kFirst;
    Next();
    return true;
}

void LineRuns::Take(long long y, int n, long long* x0s, long long* x1s)
{
    CeilStepper s = m_s;
    long long x0 = X0, x1 = X1, prev = m_prev;
    const long long base = m_base;
    if (m_bFlat) {
        // Where a flat line's steps pass from one row to the next lies
        // within the columns of its steps in the clip, but for the pass
        // below its last row: that row's run alone is clamped, after. The
        // passes go one way, so each row's run lies from the pass above it
        // to the one below, or back.
        auto walk = [&](auto bRising) {
            for (int i = 0; i < n; ++i) {
                x0s[i] = x0;
                x1s[i] = x1;
                s.Next();
                const long long x = base + s.Value();
                x0 = bRising ? prev : x;
                x1 = bRising ? x : prev;
                prev = x;
            }
        };
        if (m_bRising)
            walk(std::true_type());
        else
            walk(std::false_type());
        const long long last = LastRow - y;
        if (last > 0 && last < n) {
            x0s[last] = std::max(x0s[last], m_lo);
            x1s[last] = std::min(x1s[last], m_hi);
        } else if (last == n) {
            x0 = std::max(x0, m_lo);
            x1 = std::min(x1, m_hi);
        }
    } else {
        // A steep line's steps lie in the clip's columns: nothing to clamp.
        for (int i = 0; i < n; ++i) {
            x0s[i] = x0;
            x1s[i] = x1;
            s.Next();
            x0 = base + s.Value();
            x1 = x0 + 1;
        }
        prev = x0;
    }
    m_s = s;
    X0 = x0;
    X1 = x1;
    m_prev = prev;
}

// An edge's crossings of this row and the n - 1 after it, into xs, the
// edge left stepped past them.
void TakeCrossings(Edge& e, int n, long long* xs)
{
    CeilStepper s = e.Step;
    const long long x0 = e.X0;
    for (int i = 0; i < n; ++i) {
        xs[i] = x0 + s.Value();
        s.Next();
    }
    e.Step = s;
}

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

void AddRun(SpanSet& set, long long y, long long x0, long long x1)
{
    set.AddInOrder(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
}

// A stretch's runs, each on a row after the runs before it or, on the same
// row, after them and not touching them: gathered here, kRuns at most, and
// handed to the set at once, which spares a check of the set's room and
// order at every run. The caller keeps the count, in a local of its own.
template <size_t kRuns>
class Batch {
public:
    explicit Batch(SpanSet* pSet)
        : m_pSet(pSet)
    {
    }
    // Puts a run in place n; returns the new count.
    size_t Add(size_t n, long long y, long long x0, long long x1)
    {
        m_runs[n] = {static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)};
        return n + 1;
    }
    void Flush(size_t n)
    {
        if (n > 0)
            m_pSet->AddInOrder(std::span<const SpanSet::Span>(m_runs, n));
    }

private:
    SpanSet::Span m_runs[kRuns];
    SpanSet* m_pSet;
};

// Rows y .. yStop - 1 crossed by nLines lines (no more than three) and,
// with bFill, by two edges: each row's outline is its lines' runs, its
// inside what lies between its edges within xLo .. xHi - 1, less those
// runs. The lines and edges are stepped a chunk of rows at a time, each in
// a loop of its own into arrays the rows are then laid from (stepped
// together, their steppers would not fit the registers), and come back
// stepped to row yStop.
template <int nLines, bool bFill>
void Stretch(LineRuns* lines, Edge* edges, long long y, long long yStop, long long xLo, long long xHi,
             SpanSet& outline, SpanSet* pInside)
{
    // A chunk's rows have no more runs of the outline than lines, nor of
    // the inside than one more. Chunks of 64 rows hand over fewer batches
    // than 32 and keep the arrays within 10 KB of stack.
    constexpr int kChunk = 64;
    constexpr int kLines = nLines > 0 ? nLines : 1, kEdges = bFill ? 2 : 1;
    long long lx0[kLines][kChunk], lx1[kLines][kChunk], ex[kEdges][kChunk];
    Batch<kChunk * kLines> lined(&outline);
    Batch<bFill ? kChunk * (nLines + 1) : 1> filled(pInside);
    while (y < yStop) {
        size_t nLined = 0, nFilled = 0;
        const int n = static_cast<int>(std::min<long long>(kChunk, yStop - y));
        for (int k = 0; k < nLines; ++k)
            lines[k].Take(y, n, lx0[k], lx1[k]);
        if constexpr (bFill) {
            TakeCrossings(edges[0], n, ex[0]);
            TakeCrossings(edges[1], n, ex[1]);
        }
        for (int i = 0; i < n; ++i, ++y) {
            // The row's runs in order, the later ones none when kNever.
            long long p0 = kNever, p1 = kNever, q0 = kNever, q1 = kNever, t0 = kNever, t1 = kNever;
            if constexpr (nLines == 1) {
                p0 = lx0[0][i];
                p1 = lx1[0][i];
            }
            if constexpr (nLines == 2) {
                const long long a0 = lx0[0][i], a1 = lx1[0][i], b0 = lx0[1][i], b1 = lx1[1][i];
                const bool bInOrder = a0 <= b0;
                p0 = bInOrder ? a0 : b0;
                p1 = bInOrder ? a1 : b1;
                q0 = bInOrder ? b0 : a0;
                q1 = bInOrder ? b1 : a1;
                if (q0 <= p1) {
                    p1 = std::max(p1, q1);
                    q0 = q1 = kNever;
                }
            }
            if constexpr (nLines == 3) {
                // Three runs by a fixed network of exchanges, then merged.
                long long r[3][2] = {{lx0[0][i], lx1[0][i]}, {lx0[1][i], lx1[1][i]}, {lx0[2][i], lx1[2][i]}};
                auto order = [&](int j, int k) {
                    const bool bSwap = r[k][0] < r[j][0];
                    const long long j0 = r[j][0], j1 = r[j][1];
                    r[j][0] = bSwap ? r[k][0] : j0;
                    r[j][1] = bSwap ? r[k][1] : j1;
                    r[k][0] = bSwap ? j0 : r[k][0];
                    r[k][1] = bSwap ? j1 : r[k][1];
                };
                order(0, 1);
                order(1, 2);
                order(0, 1);
                p0 = r[0][0];
                p1 = r[0][1];
                if (r[1][0] <= p1) {
                    p1 = std::max(p1, r[1][1]);
                } else {
                    q0 = r[1][0];
                    q1 = r[1][1];
                }
                if (q0 == kNever && r[2][0] <= p1) {
                    p1 = std::max(p1, r[2][1]);
                } else if (q0 != kNever && r[2][0] <= q1) {
                    q1 = std::max(q1, r[2][1]);
                } else if (q0 == kNever) {
                    q0 = r[2][0];
                    q1 = r[2][1];
                } else {
                    t0 = r[2][0];
                    t1 = r[2][1];
                }
            }
            if constexpr (nLines > 0)
                nLined = lined.Add(nLined, y, p0, p1);
            if constexpr (nLines > 1)
                if (q0 != kNever)
                    nLined = lined.Add(nLined, y, q0, q1);
            if constexpr (nLines > 2)
                if (t0 != kNever)
                    nLined = lined.Add(nLined, y, t0, t1);
            if constexpr (bFill) {
                const long long xa = ex[0][i], xb = ex[1][i];
                long long x0 = std::max(std::min(xa, xb), xLo);
                const long long x1 = std::min(std::max(xa, xb), xHi);
                // Each run cuts what lies before it off the rest (a run of
                // kNever leaves nothing after it).
                if (nLines > 0 && x0 < x1) {
                    if (p0 > x0)
                        nFilled = filled.Add(nFilled, y, x0, std::min(x1, p0));
                    x0 = std::max(x0, p1);
                }
                if (nLines > 1 && x0 < x1) {
                    if (q0 > x0)
                        nFilled = filled.Add(nFilled, y, x0, std::min(x1, q0));
                    x0 = std::max(x0, q1);
                }
                if (nLines > 2 && x0 < x1) {
                    if (t0 > x0)
                        nFilled = filled.Add(nFilled, y, x0, std::min(x1, t0));
                    x0 = std::max(x0, t1);
                }
                if (x0 < x1)
                    nFilled = filled.Add(nFilled, y, x0, x1);
            }
        }
        lined.Flush(nLined);
        filled.Flush(nFilled);
    }
}

// Rows y .. yStop - 1 crossed by any lines and edges: each row's runs put
// in order and merged, the inside between each pair of its crossings less
// them. Kept out of the sweep, which it made dearer where inlined (by 2%
// in instructions for a zigzag whose rows most often come here).
[[gnu::noinline]] void Rows(std::vector<LineRuns>& lines, std::vector<Edge>& edges, long long y, long long yStop,
                            long long xLo, long long xHi, SpanSet& outline, SpanSet* pInside,
                            std::vector<std::pair<long long, long long>>& runs, std::vector<long long>& xs)
{
    auto byStart = [](const auto& a, const auto& b) { return a.first < b.first; };
    for (; y < yStop; ++y) {
        runs.clear();
        for (const LineRuns& line : lines)
            runs.emplace_back(line.X0, line.X1);
        if (runs.size() <= 16)
            RowWalk::InsertionSort(runs, byStart);
        else
            std::sort(runs.begin(), runs.end(), byStart);
        size_t kept = 0;
        for (const auto& run : runs) {
            if (kept > 0 && run.first <= runs[kept - 1].second)
                runs[kept - 1].second = std::max(runs[kept - 1].second, run.second);
            else
                runs[kept++] = run;
        }
        runs.resize(kept);
        for (const auto& [x0, x1] : runs)
            AddRun(outline, y, x0, x1);
        if (edges.size() >= 2) {
            xs.clear();
            for (const Edge& e : edges)
                xs.push_back(e.X0 + e.Step.Value());
            if (xs.size() <= 16)
                RowWalk::InsertionSort(xs, std::less<long long>());
            else
                std::sort(xs.begin(), xs.end());
            size_t j = 0;
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                long long x0 = std::max(xs[i], xLo);
                const long long x1 = std::min(xs[i + 1], xHi);
                if (x0 >= x1)
                    continue;
                while (j < runs.size() && runs[j].second <= x0)
                    ++j;
                for (size_t k = j; k < runs.size() && runs[k].first < x1 && x0 < x1; ++k) {
                    if (runs[k].first > x0)
                        AddRun(*pInside, y, x0, runs[k].first);
                    x0 = std::max(x0, runs[k].second);
                }
                if (x0 < x1)
                    AddRun(*pInside, y, x0, x1);
            }
        }
        for (LineRuns& line : lines)
            line.Next();
        for (Edge& e : edges)
            e.Step.Next();
    }
}

// The rows of a thin path, and with pInside those of the closed polygon's
// inside less that path (filled alternate, as Coverage::PolygonFill fills
// it), all in order.
void Sweep(std::span<const QPoint> points, bool bClosed, const QRect& clip, SpanSet& outline, SpanSet* pInside)
{
    const size_t n = points.size();
    RowWalk::Scratch<PathArrays> pathScratch;
    PathArrays& path = *pathScratch;
    std::vector<LineRuns>& lines = path.Lines;
    const size_t segments = bClosed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        LineRuns line;
        if (line.Start(points[i], points[(i + 1) % n], clip))
            lines.push_back(line);
    }
    auto byTop = [](const LineRuns& a, const LineRuns& b) { return a.Row < b.Row; };
    if (lines.size() <= 16)
        RowWalk::InsertionSort(lines, byTop);
    else
        std::sort(lines.begin(), lines.end(), byTop);
    RowWalk::Scratch<FillArrays> fillScratch;
    FillArrays& fill = *fillScratch;
    std::span<const Edge> edges;
    if (pInside)
        edges = RowWalk::EdgesByTop(points, clip.top(), clip.bottom(), fill);
    std::vector<LineRuns>& activeLines = path.Active;
    std::vector<Edge>& activeEdges = fill.Active;
    const long long xLo = clip.left(), xHi = clip.right() + 1LL;
    size_t nextLine = 0, nextEdge = 0;
    long long y = 0;
    for (;;) {
        auto nextTop = [&] {
            return std::min(nextLine < lines.size() ? lines[nextLine].Row : kNever,
                            nextEdge < edges.size() ? edges[nextEdge].YTop : kNever);
        };
        if (activeLines.empty() && activeEdges.empty()) {
            y = nextTop();
            if (y == kNever)
                break;
        }
        for (; nextLine < lines.size() && lines[nextLine].Row <= y; ++nextLine)
            activeLines.push_back(lines[nextLine]);
        for (; nextEdge < edges.size() && edges[nextEdge].YTop <= y; ++nextEdge)
            activeEdges.push_back(edges[nextEdge]);
        // The rows up to the next line's or edge's start or end in one go:
        // crossed by three lines or fewer and two edges or none (a convex
        // figure's sides, most of the time) in a stretch of their own.
        long long yStop = nextTop();
        for (const LineRuns& line : activeLines)
            yStop = std::min(yStop, line.LastRow + 1);
        for (const Edge& e : activeEdges)
            yStop = std::min(yStop, e.YEnd);
        const size_t nLines = activeLines.size(), nEdges = activeEdges.size();
        if (nLines <= 3 && (nEdges == 0 || nEdges == 2)) {
            LineRuns* l = activeLines.data();
            Edge* e = activeEdges.data();
            switch (nLines * 2 + (nEdges == 2 ? 1 : 0)) {
            case 1:
                Stretch<0, true>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            case 2:
                Stretch<1, false>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            case 3:
                Stretch<1, true>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            case 4:
                Stretch<2, false>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            case 5:
                Stretch<2, true>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            case 6:
                Stretch<3, false>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            default:
                Stretch<3, true>(l, e, y, yStop, xLo, xHi, outline, pInside);
                break;
            }
        } else {
            Rows(activeLines, activeEdges, y, yStop, xLo, xHi, outline, pInside, path.Runs, fill.Xs);
        }
        y = yStop;
        std::erase_if(activeLines, [&](const LineRuns& line) { return line.LastRow < y; });
        std::erase_if(activeEdges, [&](const Edge& e) { return e.YEnd <= y; });
    }
}

} // namespace

SpanSet Coverage::ThinPath(std::span<const QPoint> points, bool bClosed) const
{
    SpanSet set;
    if (points.size() >= 2)
        Sweep(points, bClosed, m_clip, set, nullptr);
    return set;
}

Coverage::ThinFigure Coverage::ThinPolygon(std::span<const QPoint> points, bool bInside) const
{
    ThinFigure figure;
    if (points.size() >= 2)
        Sweep(points, true, m_clip, figure.Outline, bInside && points.size() >= 3 ? &figure.Inside : nullptr);
    return figure;
}
