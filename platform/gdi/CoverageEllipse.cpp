// Coverage of ellipses and arcs: the upright ellipse row by row in exact
// integer steps, arcs cut out of either outline (the turned one's is in
// CoverageTurned.cpp) by comparing directions.
#include "platform/gdi/Coverage.h"

#include "platform/gdi/AngleOrder.h"
#include "platform/gdi/ExactSteps.h"
#include "platform/gdi/PenShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// An upright ellipse through the centres of its box's outermost pixels,
// reckoned in half pixels from its centre so both parities of width and
// height stay whole. A column's pixel is the row nearest the curve above it,
// a row's pixel the column nearest the curve beside it; the outline is both
// sets, mirrored into the four quadrants. A wide pen's path takes instead,
// of the two rows (columns) on either side of the curve, the one where the
// ellipse's equation comes nearer zero: mostly the same pixel, but where the
// curve passes halfway or nearly halfway between two, the inner one. In 64
// bits: a box may be 2^31 wide, so twice its centre or its width in half
// pixels does not fit an int.
struct Axes {
    long long TwoCx, TwoCy; // twice the centre
    long long MaxHx, MaxHy; // the semi-axes in half pixels (width - 1, height - 1)
    int Px, Py;             // parity of the half-pixel offsets
    bool ByEquation;        // a wide pen's path

    Axes(long long l, long long t, long long r, long long b, bool bByEquation)
        : TwoCx(l + r - 1), TwoCy(t + b - 1), MaxHx(r - l - 1), MaxHy(b - t - 1), Px(static_cast<int>(MaxHx & 1)),
          Py(static_cast<int>(MaxHy & 1)), ByEquation(bByEquation)
    {
    }

    static double Along(double dOffset, double dSemi, double dOtherSemi)
    {
        const double t = dSemi > 0 ? 1 - (dOffset / dSemi) * (dOffset / dSemi) : 1;
        return dOtherSemi * std::sqrt(std::max(0.0, t));
    }
    // The nearest offset of the given parity; ties go outwards.
    static long long NearestOffset(double dValue, int nParity)
    {
        const double halves = dValue * 2;
        long long k = static_cast<long long>(std::floor(halves));
        if ((k & 1) != nParity)
            k -= 1;
        return halves - k < k + 2 - halves ? k : k + 2;
    }
    // The offset k (of parity nParity, >= 0) across the axis of semi-axis
    // nSemi for the offset h along the other one, of semi-axis nOther, by
    // the equation: |h²·nSemi² + k²·nOther² - nOther²·nSemi²| least, found
    // exactly from the nearest offset (it lies next to the minimum, so a
    // step or two settles it). Flat ellipses, and those too large for the
    // products in 128 bits (far larger than any picture), keep the nearest.
    // Out of line, so the thin outline's search stays as small as it was.
    [[gnu::noinline]] static long long ByTheEquation(long long h, long long nOther, long long nSemi, int nParity)
    {
        const double dCurve = Along(h / 2.0, nOther / 2.0, nSemi / 2.0);
        const long long k = std::max<long long>(nParity, NearestOffset(dCurve, nParity));
        constexpr long long kExact = 1LL << 31, kNarrow = 1LL << 15;
        if (nOther == 0 || nSemi == 0 || nOther > kExact || nSemi > kExact)
            return k;
        // Boxes up to 2^15 pixels (every picture) in 64 bits, larger ones in 128.
        if (nOther < kNarrow && nSemi < kNarrow)
            return Settle<long long>(h, nOther, nSemi, nParity, k);
        return Settle<Wide>(h, nOther, nSemi, nParity, k);
    }
    template <typename T>
    static long long Settle(long long h, long long nOther, long long nSemi, int nParity, long long k)
    {
        const T other2 = static_cast<T>(nOther) * nOther, semi2 = static_cast<T>(nSemi) * nSemi;
        // f(v) = (h² - nOther²)·nSemi² + v²·nOther², and f(v ± 2) = f(v) + (±4v + 4)·nOther².
        T f = (static_cast<T>(h) * h - other2) * semi2 + static_cast<T>(k) * k * other2;
        auto size = [](T v) { return v < 0 ? -v : v; };
        for (T up = f + static_cast<T>(4 * k + 4) * other2; size(up) < size(f);
             up = f + static_cast<T>(4 * k + 4) * other2) {
            f = up;
            k += 2;
        }
        while (k - 2 >= nParity) {
            const T down = f - static_cast<T>(4 * k - 4) * other2;
            if (!(size(down) < size(f)))
                break;
            f = down;
            k -= 2;
        }
        return k;
    }
    long long NearestY(long long hx) const
    {
        if (ByEquation)
            return ByTheEquation(hx, MaxHx, MaxHy, Py);
        return std::max<long long>(Py, NearestOffset(Along(hx / 2.0, MaxHx / 2.0, MaxHy / 2.0), Py));
    }
    long long NearestX(long long hy) const
    {
        if (ByEquation)
            return ByTheEquation(hy, MaxHy, MaxHx, Px);
        return std::max<long long>(Px, NearestOffset(Along(hy / 2.0, MaxHy / 2.0, MaxHx / 2.0), Px));
    }
    // Column index i stands for the offset Px + 2i.
    long long LastColumn() const { return (MaxHx - Px) / 2; }
    long long ColumnNearestY(long long i) const { return NearestY(Px + 2 * i); }
};

// The outline's column offsets in one row: one or (rarely) two ranges,
// ascending.
struct RowOffsets {
    long long Hy;
    int Count;
    std::array<long long, 2> H0, H1;
};

// The rows of offsets hy in [hyFirst, hyLast] (parity Py), ascending. The
// first column whose pixel lies at or below a row moves inwards as the rows
// go up, so it is followed from row to row by a short gallop, and a long
// flat stretch costs its logarithm.
void CollectRows(const Axes& e, long long hyFirst, long long hyLast, std::vector<RowOffsets>& rows)
{
    const long long last = e.LastColumn();
    // A row's search mostly asks again for the column the last one ended on.
    long long cachedI = -1, cachedV = 0;
    auto nearestY = [&](long long i) {
        if (i != cachedI) {
            cachedI = i;
            cachedV = e.ColumnNearestY(i);
        }
        return cachedV;
    };
    auto firstAtOrBelow = [&](long long hy, long long hiLimit) {
        // The first column i in [0, hiLimit] with NearestY <= hy, else hiLimit + 1.
        if (hiLimit < 0 || nearestY(hiLimit) > hy)
            return hiLimit + 1;
        auto below = [&](long long i) { return nearestY(i) <= hy; };
        long long hi = hiLimit, step = 1; // hi is at or below
        for (;;) {
            const long long lo = hi - step;
            if (lo < 0)
                return FirstTrue(0, hi - 1, below);
            if (!below(lo))
                return FirstTrue(lo + 1, hi - 1, below);
            hi = lo;
            step *= 2;
        }
    };
    long long fPrev = FirstTrue(0, last, [&](long long i) { return nearestY(i) <= hyFirst - 2; });
    for (long long hy = hyFirst; hy <= hyLast; hy += 2) {
        const long long f = firstAtOrBelow(hy, fPrev - 1);
        RowOffsets row{hy, 0, {}, {}};
        const long long c = e.NearestX(hy);
        if (f <= fPrev - 1) {
            const long long a = e.Px + 2 * f, b = e.Px + 2 * (fPrev - 1);
            if (c >= a - 2 && c <= b + 2) {
                row.Count = 1;
                row.H0[0] = std::min(a, c);
                row.H1[0] = std::max(b, c);
            } else {
                row.Count = 2;
                row.H0 = {std::min(a, c), std::max(a, c)};
                row.H1 = {c < a ? c : b, c < a ? b : c};
            }
        } else {
            row.Count = 1;
            row.H0[0] = row.H1[0] = c;
        }
        rows.push_back(row);
        fPrev = f;
    }
}

// The arc cut from an outline in angle order: from the start direction to
// (not including) the end direction, going on past the right when the end
// does not come after the start (equal directions: the whole outline).
template <typename BeforeStart, typename BeforeEnd>
std::vector<QPoint> CutArc(std::span<const QPoint> outline, bool bStartBeforeEnd, BeforeStart beforeStart,
                           BeforeEnd beforeEnd)
{
    std::vector<QPoint> out;
    for (const QPoint& p : outline)
        if (!beforeStart(p) && (!bStartBeforeEnd || beforeEnd(p)))
            out.push_back(p);
    if (!bStartBeforeEnd)
        for (const QPoint& p : outline)
            if (beforeStart(p) && beforeEnd(p))
                out.push_back(p);
    return out;
}

} // namespace

Coverage::Ellipse Coverage::UprightEllipse(int nLeft, int nTop, int nRight, int nBottom, int nParts,
                                            int nPenWidth) const
{
    Ellipse result;
    if (nRight <= nLeft || nBottom <= nTop)
        return result;
    const Axes e(nLeft, nTop, nRight, nBottom, (nParts & WidePen) != 0);
    const long long clipL = m_clip.left(), clipR = m_clip.right();
    const long long clipT = m_clip.top(), clipB = m_clip.bottom();
    // Rows above the centre are y = (TwoCy - hy) / 2, below (TwoCy + hy) / 2;
    // a middle row (hy 0) is counted above only.
    auto range = [&](long long& a, long long& b, long long lowest) {
        a = std::max(a, lowest);
        b = std::min(b, e.MaxHy);
        if (((a - e.Py) & 1) != 0)
            ++a;
    };
    long long ua = e.TwoCy - 2 * clipB, ub = e.TwoCy - 2 * clipT;
    long long la = 2 * clipT - e.TwoCy, lb = 2 * clipB - e.TwoCy;
    range(ua, ub, e.Py);
    range(la, lb, e.Py == 0 ? 2 : e.Py);
    std::vector<RowOffsets> upper, lower;
    if (ua <= ub)
        CollectRows(e, ua, ub, upper);
    if (la <= lb) {
        // The rows below mirror those above: where both are seen, once is
        // enough.
        if (la >= ua && lb <= ub)
            lower.assign(upper.begin() + (la - ua) / 2, upper.begin() + (lb - ua) / 2 + 1);
        else
            CollectRows(e, la, lb, lower);
    }

    // Pixels x = (TwoCx ± h) / 2 for h in [h0, h1], within the clip.
    auto leftRun = [&](long long h0, long long h1, long long& x0, long long& x1) {
        x0 = std::max((e.TwoCx - h1) / 2, clipL);
        x1 = std::min((e.TwoCx - h0) / 2, clipR);
        return x0 <= x1;
    };
    auto rightRun = [&](long long h0, long long h1, long long& x0, long long& x1) {
        x0 = std::max((e.TwoCx + h0) / 2, clipL);
        x1 = std::min((e.TwoCx + h1) / 2, clipR);
        return x0 <= x1;
    };
    auto add = [](SpanSet& set, long long y, long long x0, long long x1) {
        set.Add(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1 + 1));
    };
    // One row's outline and inside, left to right. Offsets below the
    // outermost that are not outline are inside; the run across the middle
    // (offsets from the least) is one run, not a left and a right half.
    const bool bOutline = (nParts & Sets) != 0;
    auto emitRow = [&](const RowOffsets& row, long long y) {
        long long x0, x1;
        const long long innermost = row.H0[0];
        if (bOutline) {
            for (int k = row.Count - 1; k >= 0; --k)
                if (leftRun(k == 0 && innermost == 0 ? -row.H1[0] : row.H0[k], row.H1[k], x0, x1))
                    add(result.Outline, y, x0, x1);
            for (int k = 0; k < row.Count; ++k)
                if (!(k == 0 && innermost == 0) && rightRun(row.H0[k], row.H1[k], x0, x1))
                    add(result.Outline, y, x0, x1);
        }
        if (row.Count == 2 && row.H0[1] > row.H1[0] + 2 && leftRun(row.H1[0] + 2, row.H0[1] - 2, x0, x1))
            add(result.Inside, y, x0, x1);
        if (innermost > e.Px && rightRun(-(innermost - 2), innermost - 2, x0, x1))
            add(result.Inside, y, x0, x1);
        if (row.Count == 2 && row.H0[1] > row.H1[0] + 2 && rightRun(row.H1[0] + 2, row.H0[1] - 2, x0, x1))
            add(result.Inside, y, x0, x1);
    };
    if (nParts & (Sets | Inside)) {
        if (bOutline)
            result.Outline.Reserve(2 * (upper.size() + lower.size()));
        result.Inside.Reserve(upper.size() + lower.size());
        for (auto it = upper.rbegin(); it != upper.rend(); ++it)
            emitRow(*it, (e.TwoCy - it->Hy) / 2);
        for (const RowOffsets& row : lower)
            emitRow(row, (e.TwoCy + row.Hy) / 2);
    }
    if (!(nParts & (Path | Pen)))
        return result;
    // In order round the curve, as runs along rows: up the right, along the
    // top to the left, down the left, back along the bottom. A middle
    // column's pixel belongs to the right-hand quarter above and the
    // left-hand one below.
    std::vector<PenShape::PathRun> runs;
    runs.reserve(2 * (upper.size() + lower.size()) + 4);
    auto emitRuns = [&](const RowOffsets& row, long long y, int nSide, bool bXRising, bool bSkipMiddle) {
        for (int n = 0; n < row.Count; ++n) {
            const bool bOuterFirst = (nSide > 0) != bXRising;
            const int k = bOuterFirst ? row.Count - 1 - n : n;
            long long x0, x1;
            if (nSide > 0 ? !rightRun(row.H0[k], row.H1[k], x0, x1) : !leftRun(row.H0[k], row.H1[k], x0, x1))
                continue;
            // The middle can only be a run's inner end.
            if (bSkipMiddle && 2 * x0 == e.TwoCx)
                ++x0;
            if (bSkipMiddle && 2 * x1 == e.TwoCx)
                --x1;
            if (x0 <= x1)
                runs.push_back({static_cast<int>(y), static_cast<int>(bXRising ? x0 : x1),
                                static_cast<int>(bXRising ? x1 : x0)});
        }
    };
    for (const RowOffsets& row : upper)
        emitRuns(row, (e.TwoCy - row.Hy) / 2, +1, false, false);
    for (auto it = upper.rbegin(); it != upper.rend(); ++it)
        emitRuns(*it, (e.TwoCy - it->Hy) / 2, -1, false, true);
    for (const RowOffsets& row : lower)
        emitRuns(row, (e.TwoCy + row.Hy) / 2, -1, true, false);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        emitRuns(*it, (e.TwoCy + it->Hy) / 2, +1, true, true);
    // A wide pen is laid along the runs themselves.
    if (nParts & Pen)
        result.Pen = PenShape::ForWidth(nPenWidth).Along(runs, true, m_clip);
    if (nParts & Path) {
        size_t pixels = 0;
        for (const PenShape::PathRun& run : runs)
            pixels += static_cast<size_t>(std::abs(run.XLast - run.XFirst)) + 1;
        result.Path.reserve(pixels);
        for (const PenShape::PathRun& run : runs) {
            const int way = run.XLast >= run.XFirst ? 1 : -1;
            for (int x = run.XFirst;; x += way) {
                result.Path.emplace_back(x, run.Y);
                if (x == run.XLast)
                    break;
            }
        }
    }
    return result;
}

std::vector<QPoint> Coverage::ArcOfOutline(std::span<const QPoint> outline, long long nTwiceCx, long long nTwiceCy,
                                           QPoint start, QPoint end, QPointF endOnCurve, bool bLeaveOutEnd) const
{
    // Directions in half pixels from the centre, compared exactly; a wide
    // pen's rays from half a pixel left and a pixel down. Rays of one
    // direction from the centre give the whole ellipse, whichever points
    // they pass.
    const long long tsx = 2LL * start.x() - nTwiceCx, tsy = 2LL * start.y() - nTwiceCy;
    const long long tex = 2LL * end.x() - nTwiceCx, tey = 2LL * end.y() - nTwiceCy;
    const bool bWhole =
        !AngleLess<long long, Wide>(tsx, tsy, tex, tey) && !AngleLess<long long, Wide>(tex, tey, tsx, tsy);
    const long long rx = bLeaveOutEnd ? 0 : -1, ry = bLeaveOutEnd ? 0 : 2;
    const long long sx = tsx - rx, sy = tsy - ry;
    const long long ex = bWhole ? sx : tex - rx, ey = bWhole ? sy : tey - ry;
    auto before = [&](const QPoint& p, long long dx, long long dy) {
        return AngleLess<long long, Wide>(2LL * p.x() - nTwiceCx, 2LL * p.y() - nTwiceCy, dx, dy);
    };
    std::vector<QPoint> out = CutArc(outline, AngleLess<long long, Wide>(sx, sy, ex, ey),
                                     [&](const QPoint& p) { return before(p, sx, sy); },
                                     [&](const QPoint& p) { return before(p, ex, ey); });
    // Like a line, the arc leaves out the pixel where it ends.
    if (bLeaveOutEnd && !out.empty() && Near(endOnCurve, 2))
        out.pop_back();
    return out;
}

std::vector<QPoint> Coverage::ArcOfTurnedOutline(std::span<const QPoint> outline, QPointF centre, QPointF start,
                                                 QPointF end, QPointF endOnCurve, bool bLeaveOutEnd) const
{
    const QPointF s = start - centre, e = end - centre;
    auto before = [&](const QPoint& p, QPointF r) {
        const QPointF d = QPointF(p) - centre;
        return AngleLess<double, double>(d.x(), d.y(), r.x(), r.y());
    };
    std::vector<QPoint> out = CutArc(outline, AngleLess<double, double>(s.x(), s.y(), e.x(), e.y()),
                                     [&](const QPoint& p) { return before(p, s); },
                                     [&](const QPoint& p) { return before(p, e); });
    if (bLeaveOutEnd && !out.empty() && Near(endOnCurve, 2))
        out.pop_back();
    return out;
}
