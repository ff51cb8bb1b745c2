// Coverage of a turned ellipse C + u·cos t + v·sin t. Its outline is the
// pixels the curve passes through, in order along the curve from t = 0,
// thinned to one pixel by dropping, in that order, each pixel whose
// neighbours before and after already touch (a staircase's corner), as a
// curve sampled at t = k·h, less than an eighth of a pixel apart, gives
// them: a pixel the curve only grazes counts when a sample falls in it.
//
// The pixels come row by row. The curve is cut at its top, bottom, left
// and right and where t is a multiple of a quarter turn, so each piece runs
// one way in x and in y; on a piece, a row's pixels are the columns between
// the points where it crosses the row's upper and lower lines, the roots of
// the row's quadratic. Only rows and columns of the clip and one more
// round it are visited.
#include "platform/gdi/Coverage.h"

#include "platform/gdi/AngleOrder.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

// t reduced into [0, 2pi).
double Turn(double t)
{
    t = std::fmod(t, TwoPi);
    return t < 0 ? t + TwoPi : t;
}

// The pixel index of the points just past the coordinate v, going the way
// s; a coordinate halfway between two pixels belongs to the one it goes
// into. With s 0 the coordinate never changes and every sample on it is
// rounded, halves to even.
long long After(double v, int s)
{
    const double f = std::floor(v + 0.5);
    if (f == v + 0.5 && s != 0)
        return static_cast<long long>(s > 0 ? f : f - 1);
    if (f == v + 0.5)
        return static_cast<long long>(f - 1) + (static_cast<long long>(f - 1) & 1);
    return static_cast<long long>(f);
}
long long Before(double v, int s) { return After(v, -s); }

// Narrows the indices a to b, going the way s, to those in [lo, hi].
void Within(long long& a, long long& b, int s, long long lo, long long hi)
{
    if (s > 0) {
        a = std::max(a, lo);
        b = std::min(b, hi);
    } else {
        a = std::min(a, hi);
        b = std::max(b, lo);
    }
}

// One piece between two cuts: it runs the way Sx, Sy (0 when that
// coordinate does not change at all) and lies on one half of the curve
// between top and bottom, and on one between right and left.
struct Piece {
    double T0, T1, G0;
    QPointF P0, P1;
    int Sx, Sy;
    bool bRight;      // on the half of larger x at each row
    bool bAfterTop;   // t - TTop in (0, pi)
    bool bAfterRight; // t - TRight in (0, pi)
};

// A pixel entered by the curve: where it entered and, when known, the
// sample index (t / h) there; Ey is unknown on a column's line.
struct Step {
    Step(long long x, long long y, double ex, double ey, double g, int nPiece, bool bOnSample)
        : X(static_cast<int>(x)), Y(static_cast<int>(y)), Piece(nPiece), bSample(bOnSample), Ex(ex), Ey(ey), G(g)
    {
    }
    int X, Y;
    int Piece;
    bool bSample; // a sample lies exactly on the entry
    double Ex, Ey, G;
};

struct Curve {
    double Cx, Cy, Ux, Uy, Vx, Vy;
    double A, C, K, Det; // A = Ry², C = Rx²
    double Rx, Ry;
    double TTop = 0, TRight = 0;

    Curve(QPointF c, QPointF u, QPointF v)
        : Cx(c.x()), Cy(c.y()), Ux(u.x()), Uy(u.y()), Vx(v.x()), Vy(v.y()), A(Uy * Uy + Vy * Vy),
          C(Ux * Ux + Vx * Vx), K(Ux * Uy + Vx * Vy), Det(Ux * Vy - Uy * Vx), Rx(std::sqrt(C)), Ry(std::sqrt(A))
    {
        if (A > 0)
            TTop = Turn(std::atan2(-Vy, -Uy));
        if (C > 0)
            TRight = Turn(std::atan2(Vx, Ux));
    }
    // Where the line y = Y meets the half of larger (bRight) or smaller x.
    double XOnLine(double Y, bool bRight) const
    {
        const double dy = Y - Cy;
        const double s = std::abs(Det) * std::sqrt(std::max(0.0, A - dy * dy));
        return Cx + (K * dy + (bRight ? s : -s)) / A;
    }
    // t where the piece crosses a row's line (y known) or a column's.
    double TOnPiece(const Piece& p, double x, double y) const
    {
        double t;
        if (!std::isnan(y) && A > 0) {
            const double a = std::acos(std::clamp(-(y - Cy) / Ry, -1.0, 1.0));
            t = p.bAfterTop ? TTop + a : TTop - a;
        } else {
            const double a = std::acos(std::clamp((x - Cx) / Rx, -1.0, 1.0));
            t = p.bAfterRight ? TRight + a : TRight - a;
        }
        t = Turn(t);
        // The piece's own turn: near t = 0 a crossing may come out as 2pi.
        if (t > p.T1 && t - TwoPi >= p.T0 - 1e-9)
            t -= TwoPi;
        else if (t < p.T0 && t + TwoPi <= p.T1 + 1e-9)
            t += TwoPi;
        return std::clamp(t, p.T0, p.T1);
    }
};

// The cuts in t order: where t is a multiple of a quarter turn (samples
// fall there exactly, rounded halves to even, so their pixels are taken as
// the samples give them) and the four extremes.
struct Cut {
    double T, G;
    QPointF P;
    bool bSample;
};

} // namespace

Coverage::Ellipse Coverage::TurnedEllipse(QPointF centre, QPointF u, QPointF v, int nParts) const
{
    Ellipse result;
    const Curve e(centre, u, v);
    // The samples' spacing: an eighth of a pixel at the curve's greatest
    // possible speed, a 64th of a turn halved as often as that takes.
    const double speed = std::hypot(u.x(), u.y()) + std::hypot(v.x(), v.y());
    const double leaf = speed > 0 ? 0.125 / speed : TwoPi;
    double h = TwoPi / 64;
    while (h > leaf)
        h /= 2;
    const double samples = std::round(TwoPi / h);
    const double chordSure = 0.125 * (1 + 1e-9);

    std::vector<Cut> cuts;
    for (int i = 0; i < 4; ++i) {
        const double t = 2 * std::numbers::pi * (16 * i) / 64;
        cuts.push_back({t, samples * i / 4, centre + u * std::cos(t) + v * std::sin(t), true});
    }
    auto extreme = [&](double t, QPointF p) { cuts.push_back({t, t / h, p, false}); };
    if (e.A > 0) {
        extreme(e.TTop, {e.Cx - e.K / e.Ry, e.Cy - e.Ry});
        extreme(Turn(e.TTop + std::numbers::pi), {e.Cx + e.K / e.Ry, e.Cy + e.Ry});
    }
    if (e.C > 0) {
        extreme(e.TRight, {e.Cx + e.Rx, e.Cy + e.K / e.Rx});
        extreme(Turn(e.TRight + std::numbers::pi), {e.Cx - e.Rx, e.Cy - e.K / e.Rx});
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.T < b.T; });
    // Cuts too close to part are one, the sample's if either is.
    std::vector<Cut> merged;
    for (const Cut& c : cuts) {
        if (!merged.empty() && c.T - merged.back().T < 1e-12) {
            if (c.bSample && !merged.back().bSample)
                merged.back() = c;
            continue;
        }
        if (TwoPi - c.T < 1e-12)
            continue;
        merged.push_back(c);
    }
    const Cut end{TwoPi, samples, merged.front().P, false};

    const long long top = m_clip.top() - 1LL, bottom = m_clip.bottom() + 1LL;
    const long long left = m_clip.left() - 1LL, right = m_clip.right() + 1LL;
    std::vector<Piece> pieces;
    std::vector<Step> steps;
    steps.reserve(static_cast<size_t>(std::min(4 * (e.Rx + e.Ry) + 16, 4.0 * (m_clip.width() + m_clip.height()) + 16)));
    auto inRing = [&](long long x, long long y) { return x >= left && x <= right && y >= top && y <= bottom; };
    for (size_t j = 0; j < merged.size(); ++j) {
        const Cut& a = merged[j];
        const Cut& b = j + 1 < merged.size() ? merged[j + 1] : end;
        const int index = static_cast<int>(pieces.size());
        if (a.bSample) {
            const long long sx = RoundHalfEven(a.P.x()), sy = RoundHalfEven(a.P.y());
            if (inRing(sx, sy))
                steps.emplace_back(sx, sy, a.P.x(), a.P.y(), a.G, index, true);
        }
        Piece p;
        p.T0 = a.T;
        p.T1 = b.T;
        p.G0 = a.G;
        p.P0 = a.P;
        p.P1 = b.P;
        const double tm = (a.T + b.T) / 2;
        p.bAfterTop = e.A > 0 && Turn(tm - e.TTop) < std::numbers::pi;
        p.bAfterRight = e.C > 0 && Turn(tm - e.TRight) < std::numbers::pi;
        p.bRight = p.bAfterTop == (e.Det > 0);
        p.Sy = e.A > 0 ? (p.bAfterTop ? 1 : -1) : 0;
        p.Sx = e.C > 0 ? (p.bAfterRight ? -1 : 1) : 0;
        pieces.push_back(p);

        const long long rowS = After(p.P0.y(), p.Sy);
        long long rowE = Before(p.P1.y(), p.Sy);
        if ((rowE - rowS) * p.Sy < 0 || p.Sy == 0)
            rowE = rowS;
        const long long colS = After(p.P0.x(), p.Sx);
        const long long colE = Before(p.P1.x(), p.Sx);
        const int sy = p.Sy == 0 ? 1 : p.Sy;
        // The rows of the piece that lie in the ring's rows, in order.
        long long r0 = rowS, r1 = rowE;
        Within(r0, r1, sy, top, bottom);
        for (long long r = r0; (r1 - r) * sy >= 0; r += sy) {
            const double yIn = r - sy * 0.5, yOut = r + sy * 0.5;
            const bool bFirst = r == rowS, bLast = r == rowE;
            const double xIn = bFirst ? p.P0.x() : e.XOnLine(yIn, p.bRight);
            const long long cIn = bFirst ? colS : After(xIn, p.Sx);
            long long cOut = bLast ? colE : Before(e.XOnLine(yOut, p.bRight), p.Sx);
            const int sx = p.Sx == 0 ? 1 : p.Sx;
            if ((cOut - cIn) * sx < 0 || p.Sx == 0)
                cOut = cIn;
            long long c0 = cIn, c1 = cOut;
            Within(c0, c1, sx, left, right);
            long long c = c0;
            if (c == cIn && (c1 - c) * sx >= 0) {
                steps.emplace_back(c, r, xIn, bFirst ? p.P0.y() : yIn, bFirst ? p.G0 : Unknown, index, false);
                c += sx;
            }
            for (; (c1 - c) * sx >= 0; c += sx)
                steps.emplace_back(c, r, c - sx * 0.5, Unknown, Unknown, index, false);
        }
    }

    // The pixels a sample falls in, in order: a stay in a pixel is sampled
    // when the curve went far enough in it, else when a multiple of h lies
    // strictly between the t it entered and the t it left at.
    auto gAt = [&](const Step& s) {
        return std::isnan(s.G) ? e.TOnPiece(pieces[static_cast<size_t>(s.Piece)], s.Ex, s.Ey) / h : s.G;
    };
    std::vector<QPoint> walk;
    walk.reserve(steps.size());
    for (size_t i = 0; i < steps.size();) {
        const Step& s = steps[i];
        bool bSampled = false;
        size_t j = i;
        for (; j < steps.size() && steps[j].X == s.X && steps[j].Y == s.Y; ++j)
            bSampled = bSampled || steps[j].bSample;
        if (!bSampled) {
            const Step last(0, 0, end.P.x(), end.P.y(), end.G, 0, false);
            const Step& n = j < steps.size() ? steps[j] : last;
            const double dx = n.Ex - s.Ex;
            const double dy = std::isnan(n.Ey) || std::isnan(s.Ey) ? 0 : n.Ey - s.Ey;
            bSampled = dx * dx + dy * dy >= chordSure * chordSure || std::floor(gAt(s)) + 1 < gAt(n);
        }
        if (bSampled && (walk.empty() || walk.back() != QPoint(s.X, s.Y)))
            walk.emplace_back(s.X, s.Y);
        i = j;
    }
    while (walk.size() > 1 && walk.back() == walk.front())
        walk.pop_back();

    // Thinned in the curve's order: a pixel goes when the pixel kept before
    // it and the one after it touch, so every staircase loses its corners.
    std::vector<QPoint> thin;
    thin.reserve(walk.size());
    const size_t n = walk.size();
    auto adjacent = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; };
    for (size_t i = 0; i < n; ++i) {
        const QPoint prev = thin.empty() ? walk[(i + n - 1) % n] : thin.back();
        const QPoint next = walk[(i + 1) % n];
        const bool bCorner = n > 4 && adjacent(prev, next) && prev != walk[i] && next != walk[i];
        if (!bCorner && m_clip.contains(walk[i]))
            thin.push_back(walk[i]);
    }

    if (nParts & Path) {
        // In angle order round the centre, each pixel once. The curve's
        // order is nearly that already (reversed when it runs clockwise on
        // the screen): started at the first pixel, a few local swaps sort it.
        auto less = [&](const QPoint& p, const QPoint& q) {
            const QPointF a = QPointF(p) - centre, b = QPointF(q) - centre;
            if (AngleLess<double, double>(a.x(), a.y(), b.x(), b.y()))
                return true;
            if (AngleLess<double, double>(b.x(), b.y(), a.x(), a.y()))
                return false;
            return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x());
        };
        std::vector<QPoint>& path = result.Path;
        path = thin;
        if (e.Det > 0)
            std::reverse(path.begin(), path.end());
        if (!path.empty())
            std::rotate(path.begin(), std::min_element(path.begin(), path.end(), less), path.end());
        size_t moves = 0;
        const size_t budget = 8 * path.size() + 64;
        for (size_t i = 1; i < path.size() && moves <= budget; ++i)
            for (size_t k = i; k > 0 && less(path[k], path[k - 1]) && moves <= budget; --k, ++moves)
                std::swap(path[k], path[k - 1]);
        if (moves > budget)
            std::sort(path.begin(), path.end(), less);
        path.erase(std::unique(path.begin(), path.end()), path.end());
    }
    if (!(nParts & Sets))
        return result;
    result.Outline = FromPixels(thin);

    const double det = e.Det;
    if (std::abs(det) < 1e-9)
        return result;
    // Pixels whose centre lies strictly inside the curve, less the outline:
    // row by row, the points d from the centre with |M⁻¹ d| < 1.
    const double a = e.A, k = e.K, c = e.C;
    const double y0d = std::max(std::ceil(centre.y() - e.Ry), static_cast<double>(m_clip.top()));
    const double y1d = std::min(std::floor(centre.y() + e.Ry), static_cast<double>(m_clip.bottom()));
    for (int y = static_cast<int>(y0d); y <= static_cast<int>(y1d); ++y) {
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
