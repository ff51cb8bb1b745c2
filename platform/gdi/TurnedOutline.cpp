#include "platform/gdi/TurnedOutline.h"

#include "platform/gdi/Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// std::floor, inline: without SSE4.1 the library's is a call.
inline double Floor(double v)
{
    if (!(std::abs(v) < 0x1p52))
        return std::floor(v);
    const double f = static_cast<double>(static_cast<long long>(v));
    return f > v ? f - 1 : f;
}

// The rows of the inside within the clip, and where each row's line
// crosses the curve (dx from the centre; none where disc <= 0).
struct InsideRows {
    int First = 0, Count = 0;
    const double *Discs = nullptr, *Los = nullptr, *His = nullptr;
};

InsideRows Insides(const QRect& clip, const TurnedOutline::Conic& e, bool bInside, std::vector<double>& scratch)
{
    const double det = e.Det, a = e.A, k = e.K, c = e.C;
    bInside = bInside && std::abs(det) >= 1e-9 && a > 0;
    const double y0d = std::max(std::ceil(e.Cy - e.Ry), static_cast<double>(clip.top()));
    const double y1d = std::min(std::floor(e.Cy + e.Ry), static_cast<double>(clip.bottom()));
    InsideRows in;
    in.First = static_cast<int>(y0d);
    in.Count = bInside && y1d >= y0d ? static_cast<int>(y1d) - in.First + 1 : 0;
    // The rows' ends first, all together, as none waits for another.
    scratch.resize(static_cast<size_t>(3 * in.Count));
    double* discs = scratch.data();
    double* los = discs + in.Count;
    double* his = los + in.Count;
    for (int i = 0; i < in.Count; ++i) {
        const double dy = (in.First + i) - e.Cy;
        // a·dx² - 2·k·dy·dx + c·dy² < det²
        const double b = -k * dy;
        discs[i] = b * b - a * (c * dy * dy - det * det);
        const double root = std::sqrt(std::max(discs[i], 0.0));
        los[i] = (-b - root) / a;
        his[i] = (-b + root) / a;
    }
    in.Discs = discs;
    in.Los = los;
    in.His = his;
    return in;
}

// Row y's inside, the pixels whose centre lies strictly inside the curve,
// within the clip, less the row's outline runs lo..hi (in order): the
// parts before, between and after them, each given to add(x0, x1).
template <typename Add>
void AddInside(const InsideRows& in, const QRect& clip, double cx, int y, const int* lo, const int* hi, int nRuns,
               Add add)
{
    const int i = y - in.First;
    if (i < 0 || i >= in.Count || in.Discs[i] <= 0)
        return;
    const double l = std::max(Floor(cx + in.Los[i]) + 1, static_cast<double>(clip.left()));
    const double r = std::min(-Floor(-(cx + in.His[i])), static_cast<double>(clip.right() + 1));
    if (!(l < r))
        return;
    int from = static_cast<int>(l);
    const int to = static_cast<int>(r);
    for (int j = 0; j < nRuns; ++j) {
        add(from, std::min(to, lo[j]));
        from = std::max(from, hi[j] + 1);
    }
    add(from, to);
}

// The kept pixel p into the run being gathered, or a new one after it: a
// run is stored again with each pixel that widens it, and the next one is
// stored past it; a pixel not kept changes nothing.
inline void Gather(TurnedOutline::Run& run, size_t& nRuns, TurnedOutline::Run* out, QPoint p, bool bKeep)
{
    const bool bSame = (p.y() == run.Y) & (p.x() >= run.X0 - 1) & (p.x() <= run.X1 + 1);
    const bool bNew = bKeep & !bSame;
    nRuns += bNew;
    run.Y = bKeep ? p.y() : run.Y;
    run.X0 = bNew ? p.x() : bKeep ? std::min(run.X0, p.x()) : run.X0;
    run.X1 = bNew ? p.x() : bKeep ? std::max(run.X1, p.x()) : run.X1;
    out[nRuns] = run;
}

template <bool bRuns>
std::span<const TurnedOutline::Run> ThinWalk(std::vector<QPoint>& walk, const QRect& clip,
                                             std::vector<TurnedOutline::Run>* runs)
{
    const size_t n = walk.size();
    if (n == 0)
        return {};
    const int clipL = clip.left(), clipR = clip.right(), clipT = clip.top(), clipB = clip.bottom();
    const QPoint first = walk[0];
    QPoint prev = walk[n - 1];
    size_t kept = 0;
    // Without branches on the pixels: which go is as good as random. (The
    // tests are combined with & and |, which do not branch as && and ||
    // may.) A run is stored again with each pixel that widens it, and the
    // next one is stored past it; slot 0 takes the pixels before the first.
    TurnedOutline::Run* out = nullptr;
    TurnedOutline::Run run{std::numeric_limits<int>::min(), 0, -2};
    size_t nRuns = 0;
    if constexpr (bRuns) {
        if (runs->size() < n + 1)
            runs->resize(n + 1);
        out = runs->data();
    }
    for (size_t i = 0; i < n; ++i) {
        const QPoint p = walk[i];
        const QPoint next = i + 1 < n ? walk[i + 1] : first;
        const bool bTouch = (static_cast<unsigned>(prev.x() - next.x() + 1) <= 2)
            & (static_cast<unsigned>(prev.y() - next.y() + 1) <= 2);
        const bool bPrevOther = (prev.x() != p.x()) | (prev.y() != p.y());
        const bool bNextOther = (next.x() != p.x()) | (next.y() != p.y());
        const bool bCorner = (n > 4) & bTouch & bPrevOther & bNextOther;
        const bool bIn = (p.x() >= clipL) & (p.x() <= clipR) & (p.y() >= clipT) & (p.y() <= clipB);
        const bool bKeep = !bCorner & bIn;
        if constexpr (bRuns)
            Gather(run, nRuns, out, p, bKeep);
        walk[kept] = p;
        prev = bKeep | (kept == 0) ? p : prev;
        kept += bKeep;
    }
    walk.resize(kept);
    if constexpr (bRuns)
        return {out + 1, nRuns};
    return {};
}

} // namespace

std::span<const TurnedOutline::Run> TurnedOutline::Thin(std::vector<QPoint>& walk, const QRect& clip,
                                                        std::vector<Run>* pRuns)
{
    return pRuns ? ThinWalk<true>(walk, clip, pRuns) : ThinWalk<false>(walk, clip, nullptr);
}

void TurnedOutline::Sets(const QRect& clip, const Conic& e, std::span<const QPoint> thin, std::span<const Run> runs,
                         std::vector<double>& scratch, SpanSet& outline, SpanSet* pInside)
{
    const int clipT = clip.top(), clipB = clip.bottom();
    // The curve's rows, a pixel more for rounding, within the clip.
    const int yMin = static_cast<int>(std::max<double>(std::floor(e.Cy - e.Ry) - 1, clipT));
    const int yMax = static_cast<int>(std::min<double>(std::ceil(e.Cy + e.Ry) + 1, clipB));
    constexpr int kRuns = 4;
    struct RowRuns {
        int Count;
        int X0[kRuns], X1[kRuns];
    };
    const size_t nRows = yMax >= yMin ? static_cast<size_t>(yMax - yMin + 1) : 0;
    // Kept by the thread from figure to figure (moved in and out, so the
    // loops reach a plain local); only the counts need clearing.
    thread_local std::vector<RowRuns> spare;
    std::vector<RowRuns> rows = std::move(spare);
    if (rows.size() < nRows)
        rows.resize(nRows);
    for (size_t i = 0; i < nRows; ++i)
        rows[i].Count = 0;
    bool bRows = true;
    for (const Run& r : runs) {
        if (r.Y < yMin || r.Y > yMax || rows[static_cast<size_t>(r.Y - yMin)].Count == kRuns) {
            bRows = false;
            break;
        }
        RowRuns& row = rows[static_cast<size_t>(r.Y - yMin)];
        row.X0[row.Count] = r.X0;
        row.X1[row.Count++] = r.X1;
    }
    if (bRows) {
        outline.Reserve(2 * nRows);
    } else {
        // Not a curve's few runs a row (a flat figure folding on itself):
        // the general way.
        outline = Coverage::FromPixels(thin);
    }

    SpanSet none;
    SpanSet& inside = pInside ? *pInside : none;
    const InsideRows in = Insides(clip, e, pInside != nullptr, scratch);
    const int yFirst = in.First, nInside = in.Count;
    if (pInside)
        inside.Reserve(static_cast<size_t>(nInside) + 4);
    const int yFrom = bRows ? std::min(yMin, yFirst) : yFirst;
    const int yTo = bRows ? std::max(yMax, yFirst + nInside - 1) : yFirst + nInside - 1;
    for (int y = yFrom; y <= yTo; ++y) {
        // The row's outline runs in order, touching ones as one.
        int lo[kRuns], hi[kRuns], nRuns = 0;
        if (bRows && y >= yMin && y <= yMax) {
            const RowRuns& row = rows[static_cast<size_t>(y - yMin)];
            for (int i = 0; i < row.Count; ++i) {
                int j = nRuns++;
                for (; j > 0 && lo[j - 1] > row.X0[i]; --j) {
                    lo[j] = lo[j - 1];
                    hi[j] = hi[j - 1];
                }
                lo[j] = row.X0[i];
                hi[j] = row.X1[i];
            }
            int merged = 0;
            for (int i = 1; i < nRuns; ++i) {
                if (lo[i] <= hi[merged] + 1) {
                    hi[merged] = std::max(hi[merged], hi[i]);
                } else {
                    ++merged;
                    lo[merged] = lo[i];
                    hi[merged] = hi[i];
                }
            }
            nRuns = nRuns > 0 ? merged + 1 : 0;
            for (int r = 0; r < nRuns; ++r)
                outline.Add(y, lo[r], hi[r] + 1);
        }
        AddInside(in, clip, e.Cx, y, lo, hi, nRuns, [&](int x0, int x1) { inside.Add(y, x0, x1); });
    }
    if (!bRows && pInside)
        inside.Subtract(outline);
    spare = std::move(rows);
}

bool TurnedOutline::ThinRows(std::span<const QPoint> walk, int nYMin, int nRows, std::vector<Ends>* pEnds)
{
    constexpr int kEmptyLo = std::numeric_limits<int>::max(), kEmptyHi = std::numeric_limits<int>::min();
    const unsigned rows = static_cast<unsigned>(std::max(nRows, 0));
    pEnds->assign(rows, Ends{{kEmptyLo, kEmptyLo}, {kEmptyHi, kEmptyHi}});
    const size_t n = walk.size();
    if (n <= 4)
        return false;
    auto touch = [](int ax, int ay, int bx, int by) {
        return (static_cast<unsigned>(ax - bx + 1) <= 2) & (static_cast<unsigned>(ay - by + 1) <= 2);
    };
    const QPoint first = walk[0];
    // The pixel kept before p is the one before it, or, where that one
    // went, the one before that (two going running would be a staircase
    // folding back: left to Thin). Until a pixel is kept, the one before
    // counts as kept. A walk's pixels running (the last and the first
    // too) differ, so only the one two before may be p. Coordinates are
    // carried from pixel to pixel in plain integers, and the kept pixels
    // gathered into runs of a row as Thin gathers them, a run laid when
    // the next begins: most pixels are kept next to no pixel thinned, and
    // then one test of the two around them tells.
    int beforeX = walk[n - 1].x(), beforeY = walk[n - 1].y(), before2X = beforeX, before2Y = beforeY;
    bool bWentBefore = false, bWentBefore2 = false, bAnyKept = false, bFailed = false;
    // Each run into its row's interval of its half as the next begins:
    // the way the walk goes from it in y, which runs running differ in
    // (only the last and the first may share a row: the last is then the
    // one before it's). False where a run leaves the rows or a gap.
    Ends* ends = pEnds->data();
    Run run{std::numeric_limits<int>::min(), 0, -2};
    int firstY = 0, half = 0;
    bool bLaidWrong = false;
    auto lay = [&](int nHalf) {
        const unsigned row = static_cast<unsigned>(run.Y - nYMin);
        if (row >= rows) {
            bLaidWrong = true;
            return;
        }
        int& lo = ends[row].Lo[nHalf];
        int& hi = ends[row].Hi[nHalf];
        bLaidWrong |= lo <= hi && (run.X0 > hi + 1 || run.X1 < lo - 1);
        lo = std::min(lo, run.X0);
        hi = std::max(hi, run.X1);
    };
    // With bKept, a pixel was kept already (the walk's first few go
    // without): most of the walk.
    auto settle = [&]<bool bKept>(int x, int y, int nextX, int nextY) __attribute__((always_inline)) {
        bool bCorner;
        if (!bWentBefore) [[likely]] {
            bCorner = touch(beforeX, beforeY, nextX, nextY);
        } else {
            bCorner = touch(before2X, before2Y, nextX, nextY) & ((before2X != x) | (before2Y != y));
            bFailed |= bWentBefore2;
        }
        bWentBefore2 = bWentBefore;
        if constexpr (bKept) {
            bWentBefore = bCorner;
        } else {
            bWentBefore = bCorner & bAnyKept;
            bAnyKept |= !bCorner;
        }
        before2X = beforeX;
        before2Y = beforeY;
        beforeX = x;
        beforeY = y;
        if (bCorner)
            return;
        // A kept pixel touches the one kept before it: the walk's pixels
        // running are a step apart, and the one between two that touch
        // went.
        if (y == run.Y) {
            run.X0 = std::min(run.X0, x);
            run.X1 = std::max(run.X1, x);
            return;
        }
        if (bKept || run.Y != std::numeric_limits<int>::min()) {
            half = y > run.Y ? 0 : 1;
            lay(half);
        } else {
            firstY = y;
        }
        run = Run{y, x, x};
    };
    int x = first.x(), y = first.y();
    size_t i = 1;
    for (; i < n && !bAnyKept; ++i) {
        const int nextX = walk[i].x(), nextY = walk[i].y();
        settle.template operator()<false>(x, y, nextX, nextY);
        x = nextX;
        y = nextY;
    }
    for (; i < n; ++i) {
        const int nextX = walk[i].x(), nextY = walk[i].y();
        settle.template operator()<true>(x, y, nextX, nextY);
        x = nextX;
        y = nextY;
    }
    if (bAnyKept)
        settle.template operator()<true>(x, y, first.x(), first.y());
    else
        settle.template operator()<false>(x, y, first.x(), first.y());
    if (bFailed || run.Y == std::numeric_limits<int>::min())
        return !bFailed;
    lay(firstY > run.Y ? 0 : firstY < run.Y ? 1 : half);
    return !bLaidWrong;
}

void TurnedOutline::SetsFromEnds(const QRect& clip, const Conic& e, std::span<const Ends> ends, int nYMin,
                                 std::vector<double>& scratch, SpanSet& outline, SpanSet* pInside)
{
    const unsigned nRows = static_cast<unsigned>(ends.size());
    const InsideRows in = Insides(clip, e, pInside != nullptr, scratch);
    const int yFirst = in.First, nInside = in.Count;
    const int yFrom = std::min(nYMin, yFirst);
    const int yTo = std::max(nYMin + static_cast<int>(nRows) - 1, yFirst + nInside - 1);
    // Both sets' runs come row by row in order, a row's apart and not
    // touching: laid into room of the thread's (at most two outline runs
    // a row and the three gaps round them), then each set's at once.
    // Moved in and out, so the loop reaches a plain local.
    thread_local std::vector<SpanSet::Span> spare;
    std::vector<SpanSet::Span> room = std::move(spare);
    const size_t nAll = yTo >= yFrom ? static_cast<size_t>(yTo - yFrom + 1) : 0;
    if (room.size() < 5 * nAll)
        room.resize(5 * nAll);
    SpanSet::Span* const outlineRuns = room.data();
    SpanSet::Span* const insideRuns = outlineRuns + 2 * nAll;
    size_t nOutline = 0, nInsideRuns = 0;
    for (int y = yFrom; y <= yTo; ++y) {
        // The row's outline runs in order, touching ones as one.
        int lo[2], hi[2], nRuns = 0;
        const unsigned r = static_cast<unsigned>(y - nYMin);
        if (r < nRows) {
            const Ends& row = ends[r];
            int l0 = row.Lo[0], h0 = row.Hi[0], l1 = row.Lo[1], h1 = row.Hi[1];
            if (l0 > l1) {
                std::swap(l0, l1);
                std::swap(h0, h1);
            }
            // An empty interval sorts last (its low end is the largest).
            if (l0 <= h0) {
                lo[0] = l0;
                hi[0] = h0;
                nRuns = 1;
                if (l1 <= h1) {
                    if (l1 <= h0 + 1) {
                        hi[0] = std::max(h0, h1);
                    } else {
                        lo[1] = l1;
                        hi[1] = h1;
                        nRuns = 2;
                    }
                }
            }
            for (int j = 0; j < nRuns; ++j)
                outlineRuns[nOutline++] = {y, lo[j], hi[j] + 1};
        }
        // In order: the runs' ends were put in order, so their gaps are.
        if (pInside)
            AddInside(in, clip, e.Cx, y, lo, hi, nRuns, [&](int x0, int x1) {
                if (x1 > x0)
                    insideRuns[nInsideRuns++] = {y, x0, x1};
            });
    }
    outline.AddInOrder(std::span<const SpanSet::Span>(outlineRuns, nOutline));
    if (pInside)
        pInside->AddInOrder(std::span<const SpanSet::Span>(insideRuns, nInsideRuns));
    spare = std::move(room);
}
