#include "platform/gdi/Coverage.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

// Floor of a / b for b > 0.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

// Nearest integer to a / b (b > 0), halves going down.
long long NearestHalfDown(long long a, long long b) { return -FloorDiv(-(2 * a - b), 2 * b); }

double Angle(QPointF d)
{
    // Counter-clockwise on the screen, where y grows downwards.
    double t = std::atan2(-d.y(), d.x());
    if (t < 0)
        t += 2 * std::numbers::pi;
    return t;
}

bool LessByRowThenX(const QPoint& a, const QPoint& b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

// Row extents of a pixel set minus the set itself: what lies inside a
// closed outline that is convex along rows.
SpanSet InsideOf(const std::vector<QPoint>& outline)
{
    std::map<int, std::pair<int, int>> extent;
    for (const QPoint& p : outline) {
        auto [it, fresh] = extent.try_emplace(p.y(), p.x(), p.x());
        if (!fresh) {
            it->second.first = std::min(it->second.first, p.x());
            it->second.second = std::max(it->second.second, p.x());
        }
    }
    SpanSet inside;
    for (const auto& [y, e] : extent)
        inside.Add(y, e.first, e.second + 1);
    inside.Subtract(Coverage::FromPixels(outline));
    return inside;
}

} // namespace

std::vector<QPoint> Coverage::ThinLine(QPoint a, QPoint b)
{
    std::vector<QPoint> out;
    const long long dx = b.x() - a.x();
    const long long dy = b.y() - a.y();
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    if (adx >= ady) {
        out.reserve(static_cast<size_t>(adx));
        const int sx = dx > 0 ? 1 : -1;
        for (long long i = 0; i < adx; ++i)
            out.emplace_back(a.x() + static_cast<int>(i) * sx, a.y() + static_cast<int>(NearestHalfDown(dy * i, adx)));
    } else {
        out.reserve(static_cast<size_t>(ady));
        const int sy = dy > 0 ? 1 : -1;
        for (long long i = 0; i < ady; ++i)
            out.emplace_back(a.x() + static_cast<int>(NearestHalfDown(dx * i, ady)), a.y() + static_cast<int>(i) * sy);
    }
    return out;
}

SpanSet Coverage::PolygonFill(std::span<const QPointF> points)
{
    SpanSet set;
    const size_t n = points.size();
    if (n < 3)
        return set;
    double yMin = points[0].y(), yMax = points[0].y();
    for (const QPointF& p : points) {
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    std::vector<double> xs;
    for (int y = static_cast<int>(std::floor(yMin)); y <= static_cast<int>(std::ceil(yMax)); ++y) {
        const double sy = y;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const QPointF& p = points[i];
            const QPointF& q = points[(i + 1) % n];
            if (p.y() == q.y())
                continue;
            const bool bDown = p.y() < q.y();
            const double y0 = bDown ? p.y() : q.y();
            const double y1 = bDown ? q.y() : p.y();
            // Half-open in y so that a vertex shared by two edges counts once.
            if (sy < y0 || sy >= y1)
                continue;
            xs.push_back(p.x() + (sy - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose sample x lies in [xa, xb).
            const int x0 = static_cast<int>(std::ceil(xs[i]));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1]));
            set.Add(y, x0, x1);
        }
    }
    return set;
}

SpanSet Coverage::PenTip(QPoint centre, int nWidth)
{
    const int l = centre.x() - nWidth / 2;
    const int t = centre.y() - nWidth / 2;
    SpanSet tip = EllipseInside(l, t, l + nWidth, t + nWidth);
    tip.Add(FromPixels(EllipseOutline(l, t, l + nWidth, t + nWidth)));
    return tip;
}

SpanSet Coverage::WidePath(std::span<const QPoint> points, int nWidth, bool bClosed)
{
    SpanSet set;
    if (points.empty())
        return set;
    const size_t n = points.size();
    for (const QPoint& p : points)
        set.Add(PenTip(p, nWidth));
    const size_t segments = bClosed ? n : n - 1;
    const double half = nWidth / 2.0;
    auto halfUp = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    for (size_t i = 0; i < segments; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % n];
        const QPoint d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len == 0)
            continue;
        // The band's two sides lie on whole pixels: one at the half width
        // rounded, the other a whole (rounded) width away from it, so the
        // band is exactly nWidth pixels across wherever it runs along an axis.
        const double nx = -d.y() / len, ny = d.x() / len;
        const QPoint side1(halfUp(nx * half), halfUp(ny * half));
        const QPoint side2 = side1 - QPoint(halfUp(nx * nWidth), halfUp(ny * nWidth));
        const QPointF quad[4] = {a + side1, b + side1, b + side2, a + side2};
        set.Add(PolygonFill(quad));
    }
    return set;
}

std::vector<QPoint> Coverage::EllipseOutline(int nLeft, int nTop, int nRight, int nBottom)
{
    std::vector<QPoint> out;
    const int w = nRight - nLeft;
    const int hgt = nBottom - nTop;
    if (w <= 0 || hgt <= 0)
        return out;
    // Offsets are in half pixels from the centre so that both parities of
    // width and height stay in integers.
    const double a = (w - 1) / 2.0;
    const double b = (hgt - 1) / 2.0;
    const double cx = nLeft + a;
    const double cy = nTop + b;
    std::set<std::pair<int, int>> quadrant; // (2·dx, 2·dy), both >= 0
    auto nearestOffset = [](double v, int parity) {
        // The nearest of the offsets with the parity of the size (in half
        // pixels: even sizes give odd half-pixel offsets); ties go outwards.
        const double halves = v * 2;
        int k = static_cast<int>(std::floor(halves));
        if ((k & 1) != parity)
            k -= 1;
        const double below = k, above = k + 2;
        return (halves - below < above - halves) ? k : k + 2;
    };
    const int px = (w - 1) & 1; // parity of 2·dx
    const int py = (hgt - 1) & 1;
    for (int hx = px; hx <= 2 * a + 1e-9; hx += 2) {
        const double dx = hx / 2.0;
        const double t = a > 0 ? 1 - (dx / a) * (dx / a) : 1;
        const double y = b * std::sqrt(std::max(0.0, t));
        quadrant.emplace(hx, std::max(py, nearestOffset(y, py)));
    }
    for (int hy = py; hy <= 2 * b + 1e-9; hy += 2) {
        const double dy = hy / 2.0;
        const double t = b > 0 ? 1 - (dy / b) * (dy / b) : 1;
        const double x = a * std::sqrt(std::max(0.0, t));
        quadrant.emplace(std::max(px, nearestOffset(x, px)), hy);
    }
    const int twoCx = 2 * nLeft + w - 1;
    const int twoCy = 2 * nTop + hgt - 1;
    std::set<std::pair<int, int>> all;
    for (const auto& [hx, hy] : quadrant) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                all.emplace((twoCx + sx * hx) / 2, (twoCy + sy * hy) / 2);
    }
    out.reserve(all.size());
    for (const auto& [x, y] : all)
        out.emplace_back(x, y);
    const QPointF c(cx, cy);
    std::stable_sort(out.begin(), out.end(), [&](const QPoint& p, const QPoint& q) {
        return Angle(QPointF(p) - c) < Angle(QPointF(q) - c);
    });
    return out;
}

SpanSet Coverage::EllipseInside(int nLeft, int nTop, int nRight, int nBottom)
{
    return InsideOf(EllipseOutline(nLeft, nTop, nRight, nBottom));
}

std::vector<QPoint> Coverage::TurnedEllipseOutline(QPointF centre, QPointF u, QPointF v)
{
    // Walk the curve in steps far below a pixel, keep each pixel it enters
    // once, then drop the corner pixels of every staircase step so the
    // outline is one pixel thin (eight-connected), as an upright one is.
    const double radius = std::max(std::hypot(u.x(), u.y()), std::hypot(v.x(), v.y()));
    const int steps = std::max(16, static_cast<int>(2 * std::numbers::pi * radius * 8));
    std::vector<QPoint> walk;
    walk.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        const QPointF p = centre + u * std::cos(t) + v * std::sin(t);
        const QPoint q(RoundHalfEven(p.x()), RoundHalfEven(p.y()));
        if (walk.empty() || walk.back() != q)
            walk.push_back(q);
    }
    while (walk.size() > 1 && walk.back() == walk.front())
        walk.pop_back();
    std::vector<QPoint> thin;
    const size_t n = walk.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint prev = thin.empty() ? walk[(i + n - 1) % n] : thin.back();
        const QPoint next = walk[(i + 1) % n];
        const QPoint d = next - prev;
        const bool bCorner = std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1 && n > 4;
        if (!bCorner)
            thin.push_back(walk[i]);
    }
    std::vector<QPoint> unique;
    std::set<std::pair<int, int>> seen;
    for (const QPoint& p : thin)
        if (seen.emplace(p.x(), p.y()).second)
            unique.push_back(p);
    std::stable_sort(unique.begin(), unique.end(), [&](const QPoint& p, const QPoint& q) {
        return Angle(QPointF(p) - centre) < Angle(QPointF(q) - centre);
    });
    return unique;
}

SpanSet Coverage::TurnedEllipseInside(QPointF centre, QPointF u, QPointF v)
{
    return InsideOf(TurnedEllipseOutline(centre, u, v));
}

std::vector<QPoint> Coverage::ArcOfOutline(const std::vector<QPoint>& outline, QPointF centre, QPointF start,
                                           QPointF end)
{
    std::vector<QPoint> out;
    if (outline.empty())
        return out;
    const double as = Angle(start - centre);
    double ae = Angle(end - centre);
    if (ae <= as)
        ae += 2 * std::numbers::pi;
    for (const QPoint& p : outline) {
        double t = Angle(QPointF(p) - centre);
        if (t < as)
            t += 2 * std::numbers::pi;
        if (t >= as && t < ae)
            out.push_back(p);
    }
    std::stable_sort(out.begin(), out.end(), [&](const QPoint& p, const QPoint& q) {
        double tp = Angle(QPointF(p) - centre), tq = Angle(QPointF(q) - centre);
        if (tp < as)
            tp += 2 * std::numbers::pi;
        if (tq < as)
            tq += 2 * std::numbers::pi;
        return tp < tq;
    });
    // Like a line, the arc leaves out the pixel where it ends.
    if (!out.empty())
        out.pop_back();
    return out;
}

SpanSet Coverage::FromPixels(const std::vector<QPoint>& pixels)
{
    SpanSet set;
    std::vector<QPoint> sorted = pixels;
    std::sort(sorted.begin(), sorted.end(), LessByRowThenX);
    for (const QPoint& p : sorted)
        set.AddPixel(p.x(), p.y());
    return set;
}
