// Coverage of ellipses and arcs: the upright ellipse row by row in exact
// integer steps, the turned one by walking its curve, arcs cut out of
// either outline by comparing directions.
#include "platform/gdi/Coverage.h"

#include "platform/gdi/ExactSteps.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// An upright ellipse through the centres of its box's outermost pixels,
// reckoned in half pixels from its centre so both parities of width and
// height stay whole. A column's pixel is the row nearest the curve above it,
// a row's pixel the column nearest the curve beside it; the outline is both
// sets, mirrored into the four quadrants. In 64 bits: a box may be 2^31
// wide, so twice its centre or its width in half pixels does not fit an int.
struct Axes {
    long long TwoCx, TwoCy; // twice the centre
    long long MaxHx, MaxHy; // the semi-axes in half pixels (width - 1, height - 1)
    int Px, Py;             // parity of the half-pixel offsets
    bool TiesInwards;

    Axes(long long l, long long t, long long r, long long b, bool bTiesInwards)
        : TwoCx(l + r - 1), TwoCy(t + b - 1), MaxHx(r - l - 1), MaxHy(b - t - 1), Px(static_cast<int>(MaxHx & 1)),
          Py(static_cast<int>(MaxHy & 1)), TiesInwards(bTiesInwards)
    {
    }

    // The nearest offset of the given parity; ties go outwards (or inwards).
    long long NearestOffset(double dValue, int nParity) const
    {
        const double halves = dValue * 2;
        long long k = static_cast<long long>(std::floor(halves));
        if ((k & 1) != nParity)
            k -= 1;
        const double below = halves - k, above = k + 2 - halves;
        return (below < above || (TiesInwards && below == above)) ? k : k + 2;
    }
    static double Along(double dOffset, double dSemi, double dOtherSemi)
    {
        const double t = dSemi > 0 ? 1 - (dOffset / dSemi) * (dOffset / dSemi) : 1;
        return dOtherSemi * std::sqrt(std::max(0.0, t));
    }
    long long NearestY(long long hx) const
    {
        return std::max<long long>(Py, NearestOffset(Along(hx / 2.0, MaxHx / 2.0, MaxHy / 2.0), Py));
    }
    long long NearestX(long long hy) const
    {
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

// Screen directions compared as angles counter-clockwise from the right
// (y grows downwards), [0, 2pi); Product is wide enough for a cross product.
template <typename T, typename Product>
bool AngleLess(T ax, T ay, T bx, T by)
{
    // Upwards is positive: the upper half plane (and the right ray) first.
    const bool aZero = ax == 0 && ay == 0, bZero = bx == 0 && by == 0;
    if (aZero || bZero)
        return aZero && !bZero;
    const int ha = (ay < 0 || (ay == 0 && ax > 0)) ? 0 : 1;
    const int hb = (by < 0 || (by == 0 && bx > 0)) ? 0 : 1;
    if (ha != hb)
        return ha < hb;
    const Product cross = static_cast<Product>(ax) * static_cast<Product>(-by)
        - static_cast<Product>(-ay) * static_cast<Product>(bx);
    return cross > 0;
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

Coverage::Ellipse Coverage::UprightEllipse(int nLeft, int nTop, int nRight, int nBottom, int nParts) const
{
    Ellipse result;
    if (nRight <= nLeft || nBottom <= nTop)
        return result;
    const Axes e(nLeft, nTop, nRight, nBottom, (nParts & TiesInwards) != 0);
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
    auto emitRow = [&](const RowOffsets& row, long long y) {
        long long x0, x1;
        const long long innermost = row.H0[0];
        for (int k = row.Count - 1; k >= 0; --k)
            if (leftRun(k == 0 && innermost == 0 ? -row.H1[0] : row.H0[k], row.H1[k], x0, x1))
                add(result.Outline, y, x0, x1);
        for (int k = 0; k < row.Count; ++k)
            if (!(k == 0 && innermost == 0) && rightRun(row.H0[k], row.H1[k], x0, x1))
                add(result.Outline, y, x0, x1);
        if (row.Count == 2 && row.H0[1] > row.H1[0] + 2 && leftRun(row.H1[0] + 2, row.H0[1] - 2, x0, x1))
            add(result.Inside, y, x0, x1);
        if (innermost > e.Px && rightRun(-(innermost - 2), innermost - 2, x0, x1))
            add(result.Inside, y, x0, x1);
        if (row.Count == 2 && row.H0[1] > row.H1[0] + 2 && rightRun(row.H1[0] + 2, row.H0[1] - 2, x0, x1))
            add(result.Inside, y, x0, x1);
    };
    if (nParts & Sets) {
        result.Outline.Reserve(2 * (upper.size() + lower.size()));
        result.Inside.Reserve(upper.size() + lower.size());
        for (auto it = upper.rbegin(); it != upper.rend(); ++it)
            emitRow(*it, (e.TwoCy - it->Hy) / 2);
        for (const RowOffsets& row : lower)
            emitRow(row, (e.TwoCy + row.Hy) / 2);
    }
    if (!(nParts & Path))
        return result;

    // In order round the curve: up the right, along the top to the left,
    // down the left, back along the bottom. A middle column's pixel belongs
    // to the right-hand quarter above and the left-hand one below.
    auto emitPath = [&](const RowOffsets& row, long long y, int nSide, bool bXRising, bool bSkipMiddle) {
        // Pixels of the row on one side, x rising or falling.
        for (int n = 0; n < row.Count; ++n) {
            const bool bOuterFirst = (nSide > 0) != bXRising;
            const int k = bOuterFirst ? row.Count - 1 - n : n;
            long long x0, x1;
            if (nSide > 0 ? !rightRun(row.H0[k], row.H1[k], x0, x1) : !leftRun(row.H0[k], row.H1[k], x0, x1))
                continue;
            for (long long i = 0; i <= x1 - x0; ++i) {
                const long long x = bXRising ? x0 + i : x1 - i;
                if (!(bSkipMiddle && 2 * x == e.TwoCx))
                    result.Path.emplace_back(static_cast<int>(x), static_cast<int>(y));
            }
        }
    };
    for (const RowOffsets& row : upper)
        emitPath(row, (e.TwoCy - row.Hy) / 2, +1, false, false);
    for (auto it = upper.rbegin(); it != upper.rend(); ++it)
        emitPath(*it, (e.TwoCy - it->Hy) / 2, -1, false, true);
    for (const RowOffsets& row : lower)
        emitPath(row, (e.TwoCy + row.Hy) / 2, -1, true, false);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        emitPath(*it, (e.TwoCy + it->Hy) / 2, +1, true, true);
    return result;
}

Coverage::Ellipse Coverage::TurnedEllipse(QPointF centre, QPointF u, QPointF v) const
{
    Ellipse result;
    // Walk the curve in steps of an eighth of a pixel at most, keeping each
    // pixel it enters; stretches that cannot reach the clip are passed over
    // whole. Then the corner pixel of every staircase step is dropped so the
    // outline is one pixel thin (eight-connected), as an upright one is.
    const double speed = std::hypot(u.x(), u.y()) + std::hypot(v.x(), v.y());
    const double leaf = speed > 0 ? 0.125 / speed : 2 * std::numbers::pi;
    std::vector<QPoint> walk;
    std::vector<std::pair<double, double>> pending;
    const int coarse = 64;
    for (int i = coarse - 1; i >= 0; --i)
        pending.emplace_back(2 * std::numbers::pi * i / coarse, 2 * std::numbers::pi * (i + 1) / coarse);
    auto at = [&](double t) { return centre + u * std::cos(t) + v * std::sin(t); };
    while (!pending.empty()) {
        const auto [t0, t1] = pending.back();
        pending.pop_back();
        const QPointF p = at(t0);
        if (!Near(p, speed * (t1 - t0) + 2))
            continue;
        if (t1 - t0 <= leaf) {
            const QPoint q(RoundHalfEven(p.x()), RoundHalfEven(p.y()));
            if (walk.empty() || walk.back() != q)
                walk.push_back(q);
            continue;
        }
        const double tm = (t0 + t1) / 2;
        pending.emplace_back(tm, t1);
        pending.emplace_back(t0, tm);
    }
    while (walk.size() > 1 && walk.back() == walk.front())
        walk.pop_back();
    std::vector<QPoint>& thin = result.Path;
    const size_t n = walk.size();
    auto adjacent = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; };
    for (size_t i = 0; i < n; ++i) {
        const QPoint prev = thin.empty() ? walk[(i + n - 1) % n] : thin.back();
        const QPoint next = walk[(i + 1) % n];
        const bool bCorner = n > 4 && adjacent(prev, next) && prev != walk[i] && next != walk[i];
        if (!bCorner && m_clip.contains(walk[i]))
            thin.push_back(walk[i]);
    }
    // In angle order round the centre, each pixel once.
    auto less = [&](const QPoint& p, const QPoint& q) {
        const QPointF a = QPointF(p) - centre, b = QPointF(q) - centre;
        if (AngleLess<double, double>(a.x(), a.y(), b.x(), b.y()))
            return true;
        if (AngleLess<double, double>(b.x(), b.y(), a.x(), a.y()))
            return false;
        return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x());
    };
    std::sort(thin.begin(), thin.end(), less);
    thin.erase(std::unique(thin.begin(), thin.end()), thin.end());
    result.Outline = FromPixels(thin);

    const double det = u.x() * v.y() - u.y() * v.x();
    if (std::abs(det) < 1e-9)
        return result;
    // Pixels whose centre lies strictly inside the curve, less the outline:
    // row by row, the points d from the centre with |M⁻¹ d| < 1.
    const double a = v.y() * v.y() + u.y() * u.y();
    const double k = v.x() * v.y() + u.x() * u.y();
    const double c = v.x() * v.x() + u.x() * u.x();
    const double reachY = std::sqrt(u.y() * u.y() + v.y() * v.y());
    const int y0 = static_cast<int>(std::max(std::ceil(centre.y() - reachY), static_cast<double>(m_clip.top())));
    const int y1 = static_cast<int>(std::min(std::floor(centre.y() + reachY), static_cast<double>(m_clip.bottom())));
    for (int y = y0; y <= y1; ++y) {
        const double dy = y - centre.y();
        // a·dx² - 2·k·dy·dx + c·dy² < det²
        const double b = -k * dy;
        const double disc = b * b - a * (c * dy * dy - det * det);
        if (disc <= 0 || a <= 0)
            continue;
        const double lo = (-b - std::sqrt(disc)) / a, hi = (-b + std::sqrt(disc)) / a;
        const double x0 = std::max(std::floor(centre.x() + lo) + 1, static_cast<double>(m_clip.left()));
        const double x1 = std::min(std::ceil(centre.x() + hi), static_cast<double>(m_clip.right() + 1));
        if (x0 < x1)
            result.Inside.Add(y, static_cast<int>(x0), static_cast<int>(x1));
    }
    result.Inside.Subtract(result.Outline);
    return result;
}

std::vector<QPoint> Coverage::ArcOfOutline(std::span<const QPoint> outline, long long nTwiceCx, long long nTwiceCy,
                                           QPoint start, QPoint end, QPointF endOnCurve, bool bLeaveOutEnd) const
{
    // Directions in half pixels from the centre, compared exactly.
    const long long sx = 2LL * start.x() - nTwiceCx, sy = 2LL * start.y() - nTwiceCy;
    const long long ex = 2LL * end.x() - nTwiceCx, ey = 2LL * end.y() - nTwiceCy;
    auto before = [&](const QPoint& p, long long rx, long long ry) {
        return AngleLess<long long, Wide>(2LL * p.x() - nTwiceCx, 2LL * p.y() - nTwiceCy, rx, ry);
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
