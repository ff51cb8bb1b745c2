#include "platform/gdi/Coverage.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

using Wide = __int128;

// Nearest integer to a / b (b > 0), halves going down; wide enough for any
// product of two int32 differences.
long long NearestHalfDown(Wide a, Wide b)
{
    const Wide n = -(2 * a - b), d = 2 * b;
    Wide q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return static_cast<long long>(-q);
}

// The first i in [lo, hi] for which pred (false ... true) holds, else hi + 1.
template <typename Pred>
long long FirstTrue(long long lo, long long hi, Pred pred)
{
    long long first = hi + 1;
    while (lo <= hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            first = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return first;
}

double Angle(QPointF d)
{
    // Counter-clockwise on the screen, where y grows downwards.
    double t = std::atan2(-d.y(), d.x());
    if (t < 0)
        t += 2 * std::numbers::pi;
    return t;
}

void SortByAngle(std::vector<QPoint>& pixels, QPointF centre)
{
    std::stable_sort(pixels.begin(), pixels.end(), [&](const QPoint& p, const QPoint& q) {
        return Angle(QPointF(p) - centre) < Angle(QPointF(q) - centre);
    });
}

bool Adjacent(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

// An upright ellipse through the centres of its box's outermost pixels,
// reckoned in half pixels from its centre so both parities of width and
// height stay whole. A column's pixel is the row nearest the curve above it,
// a row's pixel the column nearest the curve beside it; the outline is both
// sets, mirrored into the four quadrants.
struct UprightEllipse {
    // In 64 bits: a box may be 2^31 wide, so twice its centre or its
    // width in half pixels does not fit an int.
    long long TwoCx, TwoCy; // twice the centre
    long long MaxHx, MaxHy; // the semi-axes in half pixels (width - 1, height - 1)
    int Px, Py;             // parity of the half-pixel offsets

    UprightEllipse(long long l, long long t, long long r, long long b)
        : TwoCx(l + r - 1), TwoCy(t + b - 1), MaxHx(r - l - 1), MaxHy(b - t - 1), Px(static_cast<int>(MaxHx & 1)),
          Py(static_cast<int>(MaxHy & 1))
    {
    }

    // The nearest offset of the given parity; ties go outwards.
    static long long NearestOffset(double dValue, int nParity)
    {
        const double halves = dValue * 2;
        long long k = static_cast<long long>(std::floor(halves));
        if ((k & 1) != nParity)
            k -= 1;
        return (halves - k < k + 2 - halves) ? k : k + 2;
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

    // The largest column offset whose pixel lies in the row of offset hy, or -1.
    long long ColumnsReach(long long hy) const
    {
        const long long last = (MaxHx - Px) / 2;
        const long long k = FirstTrue(0, last, [&](long long i) { return NearestY(Px + 2 * i) < hy; });
        if (k == 0)
            return -1;
        const long long hx = Px + 2 * (k - 1);
        return NearestY(hx) == hy ? hx : -1;
    }
};

// Offsets h of parity p in [0, maxH] whose pixel (two ± h) / 2 may fall in
// [lo, hi], as at most two ranges.
std::vector<std::pair<long long, long long>> OffsetRanges(long long two, long long maxH, int p, int lo, int hi)
{
    std::vector<std::pair<long long, long long>> ranges;
    auto add = [&](long long a, long long b) {
        a = std::max<long long>(a, 0);
        b = std::min<long long>(b, maxH);
        if ((a & 1) != p)
            ++a;
        if (a <= b)
            ranges.emplace_back(a, b);
    };
    add(2LL * lo - two, 2LL * hi - two);
    add(two - 2LL * hi, two - 2LL * lo);
    return ranges;
}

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

std::vector<QPoint> Coverage::ThinLine(QPoint a, QPoint b) const
{
    std::vector<QPoint> out;
    const long long dx = static_cast<long long>(b.x()) - a.x();
    const long long dy = static_cast<long long>(b.y()) - a.y();
    const bool bXMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = bXMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0)
        return out;
    const long long major0 = bXMajor ? a.x() : a.y();
    const long long minor0 = bXMajor ? a.y() : a.x();
    const long long dMinor = bXMajor ? dy : dx;
    const int step = (bXMajor ? dx : dy) > 0 ? 1 : -1;
    const long long majLo = bXMajor ? m_clip.left() : m_clip.top();
    const long long majHi = bXMajor ? m_clip.right() : m_clip.bottom();
    const long long minLo = bXMajor ? m_clip.top() : m_clip.left();
    const long long minHi = bXMajor ? m_clip.bottom() : m_clip.right();
    // Steps whose major coordinate is inside the clip ...
    long long i0 = step > 0 ? majLo - major0 : major0 - majHi;
    long long i1 = step > 0 ? majHi - major0 : major0 - majLo;
    i0 = std::max(i0, 0LL);
    i1 = std::min(i1, n - 1);
    auto minor = [&](long long i) { return minor0 + NearestHalfDown(static_cast<Wide>(dMinor) * i, n); };
    // ... and, the minor coordinate running one way, whose minor one is too.
    if (dMinor >= 0) {
        i0 = std::max(i0, FirstTrue(i0, i1, [&](long long i) { return minor(i) >= minLo; }));
        i1 = std::min(i1, FirstTrue(i0, i1, [&](long long i) { return minor(i) > minHi; }) - 1);
    } else {
        i0 = std::max(i0, FirstTrue(i0, i1, [&](long long i) { return minor(i) <= minHi; }));
        i1 = std::min(i1, FirstTrue(i0, i1, [&](long long i) { return minor(i) < minLo; }) - 1);
    }
    for (long long i = i0; i <= i1; ++i) {
        const int mj = static_cast<int>(major0 + step * i);
        const int mn = static_cast<int>(minor(i));
        out.push_back(bXMajor ? QPoint(mj, mn) : QPoint(mn, mj));
    }
    return out;
}

SpanSet Coverage::PolygonFill(std::span<const QPointF> points) const
{
    SpanSet set;
    const size_t n = points.size();
    if (n < 3)
        return set;
    double yMin = points[0].y(), yMax = points[0].y();
    for (const QPointF& p : points) {
        yMin = std::max(std::min(yMin, p.y()), static_cast<double>(m_clip.top()));
        yMax = std::min(std::max(yMax, p.y()), static_cast<double>(m_clip.bottom()));
    }
    std::vector<double> xs;
    for (int y = static_cast<int>(std::ceil(yMin)); y <= static_cast<int>(std::floor(yMax)); ++y) {
        const double sy = y;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const QPointF& p = points[i];
            const QPointF& q = points[(i + 1) % n];
            if (p.y() == q.y())
                continue;
            const double y0 = std::min(p.y(), q.y()), y1 = std::max(p.y(), q.y());
            // Half-open in y so that a vertex shared by two edges counts once.
            if (sy < y0 || sy >= y1)
                continue;
            xs.push_back(p.x() + (sy - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose x lies in [xa, xb).
            const double x0 = std::max(std::ceil(xs[i]), static_cast<double>(m_clip.left()));
            const double x1 = std::min(std::ceil(xs[i + 1]), static_cast<double>(m_clip.right() + 1));
            if (x0 < x1)
                set.Add(y, static_cast<int>(x0), static_cast<int>(x1));
        }
    }
    return set;
}

SpanSet Coverage::PenTip(QPoint centre, int nWidth)
{
    const int l = centre.x() - nWidth / 2;
    const int t = centre.y() - nWidth / 2;
    const Coverage local(QRect(l, t, nWidth, nWidth));
    SpanSet tip = local.EllipseInside(l, t, l + nWidth, t + nWidth);
    tip.Add(FromPixels(local.EllipseOutline(l, t, l + nWidth, t + nWidth)));
    return tip;
}

SpanSet Coverage::WidePath(std::span<const QPoint> points, int nWidth, bool bClosed) const
{
    SpanSet set;
    if (points.empty())
        return set;
    const size_t n = points.size();
    for (const QPoint& p : points)
        if (Near(p, nWidth))
            set.Add(PenTip(p, nWidth));
    const size_t segments = bClosed ? n : n - 1;
    const double half = nWidth / 2.0;
    auto halfUp = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    for (size_t i = 0; i < segments; ++i) {
        const QPointF a = points[i];
        const QPointF b = points[(i + 1) % n];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        const QRectF box = QRectF(a, b).normalized().adjusted(-nWidth, -nWidth, nWidth, nWidth);
        if (len == 0 || !box.intersects(QRectF(m_clip)))
            continue;
        // The band's two sides lie on whole pixels: one at the half width
        // rounded, the other a whole (rounded) width away from it, so the
        // band is exactly nWidth pixels across wherever it runs along an axis.
        const double nx = -d.y() / len, ny = d.x() / len;
        const QPointF side1(halfUp(nx * half), halfUp(ny * half));
        const QPointF side2 = side1 - QPointF(halfUp(nx * nWidth), halfUp(ny * nWidth));
        const QPointF quad[4] = {a + side1, b + side1, b + side2, a + side2};
        set.Add(PolygonFill(quad));
    }
    return set;
}

SpanSet Coverage::WideOutline(const std::vector<QPoint>& outline, int nWidth, bool bClosed) const
{
    std::vector<std::vector<QPoint>> pieces;
    for (const QPoint& p : outline) {
        if (pieces.empty() || !Adjacent(pieces.back().back(), p))
            pieces.emplace_back();
        pieces.back().push_back(p);
    }
    bool bWhole = bClosed && !pieces.empty() && Adjacent(outline.back(), outline.front());
    if (bWhole && pieces.size() > 1) {
        // The outline was cut elsewhere; the piece through its start goes on
        // round to its end.
        pieces.back().insert(pieces.back().end(), pieces.front().begin(), pieces.front().end());
        pieces.erase(pieces.begin());
        bWhole = false;
    }
    SpanSet set;
    for (const std::vector<QPoint>& piece : pieces)
        set.Add(WidePath(piece, nWidth, bWhole));
    return set;
}

std::vector<QPoint> Coverage::EllipseOutline(int nLeft, int nTop, int nRight, int nBottom) const
{
    std::vector<QPoint> out;
    if (nRight <= nLeft || nBottom <= nTop)
        return out;
    const UprightEllipse e(nLeft, nTop, nRight, nBottom);
    std::set<std::pair<int, int>> all;
    auto keep = [&](long long hx, long long hy) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                const long long x = (e.TwoCx + sx * hx) / 2, y = (e.TwoCy + sy * hy) / 2;
                if (x >= m_clip.left() && x <= m_clip.right() && y >= m_clip.top() && y <= m_clip.bottom())
                    all.emplace(static_cast<int>(x), static_cast<int>(y));
            }
    };
    for (const auto& [lo, hi] : OffsetRanges(e.TwoCx, e.MaxHx, e.Px, m_clip.left(), m_clip.right()))
        for (long long hx = lo; hx <= hi; hx += 2)
            keep(hx, e.NearestY(hx));
    for (const auto& [lo, hi] : OffsetRanges(e.TwoCy, e.MaxHy, e.Py, m_clip.top(), m_clip.bottom()))
        for (long long hy = lo; hy <= hi; hy += 2)
            keep(e.NearestX(hy), hy);
    out.reserve(all.size());
    for (const auto& [x, y] : all)
        out.emplace_back(x, y);
    SortByAngle(out, QPointF(e.TwoCx / 2.0, e.TwoCy / 2.0));
    return out;
}

SpanSet Coverage::EllipseInside(int nLeft, int nTop, int nRight, int nBottom) const
{
    SpanSet inside;
    if (nRight <= nLeft || nBottom <= nTop)
        return inside;
    const UprightEllipse e(nLeft, nTop, nRight, nBottom);
    // Each row runs between its outermost outline pixels; the outline's own
    // pixels are not inside.
    for (int y = std::max(nTop, m_clip.top()); y <= std::min(nBottom - 1, m_clip.bottom()); ++y) {
        const long long hy = std::llabs(2LL * y - e.TwoCy);
        const long long reach = std::max(e.NearestX(hy), e.ColumnsReach(hy));
        const long long x0 = std::max<long long>((e.TwoCx - reach) / 2 + 1, m_clip.left());
        const long long x1 = std::min<long long>((e.TwoCx + reach) / 2, m_clip.right() + 1LL);
        inside.Add(y, static_cast<int>(x0), static_cast<int>(x1));
    }
    inside.Subtract(FromPixels(EllipseOutline(nLeft, nTop, nRight, nBottom)));
    return inside;
}

std::vector<QPoint> Coverage::TurnedEllipseOutline(QPointF centre, QPointF u, QPointF v) const
{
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
    std::vector<QPoint> thin;
    const size_t n = walk.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint prev = thin.empty() ? walk[(i + n - 1) % n] : thin.back();
        const QPoint next = walk[(i + 1) % n];
        const bool bCorner = n > 4 && Adjacent(prev, next) && prev != walk[i] && next != walk[i];
        if (!bCorner && m_clip.contains(walk[i]))
            thin.push_back(walk[i]);
    }
    std::vector<QPoint> unique;
    std::set<std::pair<int, int>> seen;
    for (const QPoint& p : thin)
        if (seen.emplace(p.x(), p.y()).second)
            unique.push_back(p);
    SortByAngle(unique, centre);
    return unique;
}

SpanSet Coverage::TurnedEllipseInside(QPointF centre, QPointF u, QPointF v) const
{
    SpanSet inside;
    const double det = u.x() * v.y() - u.y() * v.x();
    if (std::abs(det) < 1e-9)
        return inside;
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
            inside.Add(y, static_cast<int>(x0), static_cast<int>(x1));
    }
    inside.Subtract(FromPixels(TurnedEllipseOutline(centre, u, v)));
    return inside;
}

std::vector<QPoint> Coverage::ArcOfOutline(const std::vector<QPoint>& outline, QPointF centre, QPointF start,
                                           QPointF end, QPointF endOnCurve) const
{
    std::vector<QPoint> out;
    if (outline.empty())
        return out;
    const double as = Angle(start - centre);
    double ae = Angle(end - centre);
    if (ae <= as)
        ae += 2 * std::numbers::pi;
    auto from = [&](const QPoint& p) {
        double t = Angle(QPointF(p) - centre);
        if (t < as)
            t += 2 * std::numbers::pi;
        return t;
    };
    for (const QPoint& p : outline)
        if (from(p) < ae)
            out.push_back(p);
    std::stable_sort(out.begin(), out.end(), [&](const QPoint& p, const QPoint& q) { return from(p) < from(q); });
    // Like a line, the arc leaves out the pixel where it ends.
    if (!out.empty() && Near(endOnCurve, 2))
        out.pop_back();
    return out;
}

SpanSet Coverage::FromPixels(const std::vector<QPoint>& pixels)
{
    SpanSet set;
    for (const QPoint& p : pixels)
        set.AddPixel(p.x(), p.y());
    return set;
}
