#pragma once
// The pieces of a turned ellipse's curve and the stays of its walk, for
// CoverageTurned.cpp alone: the curve C + u·cos t + v·sin t with its
// equation, its top and right, where a piece crosses a row's or a column's
// line, and how a coordinate rounds into a pixel along the way.

#include "platform/gdi/TurnedOutline.h"

#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace TurnedCurve {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

// t reduced into [0, 2pi) (t within two turns of it).
inline double Turn(double t)
{
    if (t < 0)
        t += TwoPi;
    if (t < 0)
        t += TwoPi;
    if (t >= TwoPi)
        t -= TwoPi;
    return t >= TwoPi ? t - TwoPi : t;
}

// The pixel index of the points just past the coordinate v, going the way
// s; a coordinate halfway between two pixels belongs to the one it goes
// into. With s 0 the coordinate never changes and every sample on it is
// rounded, halves to even.
inline long long After(double v, int s)
{
    const double w = v + 0.5;
    long long f = static_cast<long long>(w);
    f -= static_cast<double>(f) > w;
    if (static_cast<double>(f) != w)
        return f;
    return s > 0 ? f : s < 0 ? f - 1 : (f - 1) + ((f - 1) & 1);
}
inline long long Before(double v, int s) { return After(v, -s); }

// Narrows the indices a to b, going the way s, to those in [lo, hi].
inline void Within(long long& a, long long& b, int s, long long lo, long long hi)
{
    if (s > 0) {
        a = std::max(a, lo);
        b = std::min(b, hi);
    } else {
        a = std::min(a, hi);
        b = std::max(b, lo);
    }
}

// acos(z) within 2.2e-8 (a polynomial in |z| times sqrt(1 - |z|)), far
// cheaper than the library's; NearError bounds it with room to spare.
constexpr double NearError = 1e-7;
inline double AcosNear(double z)
{
    const double a = std::abs(z);
    double p = -0.0012624911;
    p = p * a + 0.0066700901;
    p = p * a - 0.0170881256;
    p = p * a + 0.0308918810;
    p = p * a - 0.0501743046;
    p = p * a + 0.0889789874;
    p = p * a - 0.2145988016;
    p = p * a + 1.5707963050;
    const double r = std::sqrt(1 - a) * p;
    return z < 0 ? std::numbers::pi - r : r;
}

// One piece between two cuts: it runs the way Sx, Sy (0 when that
// coordinate does not change at all) and lies on one half of the curve
// between top and bottom, and on one between right and left.
struct Piece {
    double T0, T1, G0, G1;
    QPointF P0, P1;
    int Sx, Sy;
    bool bRight;      // on the half of larger x at each row
    bool bAfterTop;   // t - TTop in (0, pi)
    bool bAfterRight; // t - TRight in (0, pi)
};

// A stay in a pixel that may be too short for a sample: where the curve
// entered and left it (y unknown on a column's line; the sample index t / h
// when known) and the pieces those points lie on.
struct Stay {
    size_t Index; // in the walk
    double InX, InY, InG, OutX, OutY, OutG;
    int InPiece, OutPiece;
    bool bSampled;
};

// The stay s going on in the same pixel, as more (or, without more, sure
// to be sampled, and so no stay at all: nStay, the last stay's number,
// -1 then).
inline void GoOn(Stay& s, const Stay* more, long long& nStay)
{
    if (more) {
        s.OutX = more->OutX;
        s.OutY = more->OutY;
        s.OutG = more->OutG;
        s.OutPiece = more->OutPiece;
    } else {
        s.bSampled = true;
        nStay = -1;
    }
}

struct Curve {
    double Cx, Cy, Ux, Uy, Vx, Vy;
    double A, C, K, Det; // A = Ry², C = Rx²
    double Rx, Ry, AbsDet, InvA;
    double TTop = 0, TRight = 0;

    Curve(QPointF c, QPointF u, QPointF v)
        : Cx(c.x()), Cy(c.y()), Ux(u.x()), Uy(u.y()), Vx(v.x()), Vy(v.y()), A(Uy * Uy + Vy * Vy),
          C(Ux * Ux + Vx * Vx), K(Ux * Uy + Vx * Vy), Det(Ux * Vy - Uy * Vx), Rx(std::sqrt(C)), Ry(std::sqrt(A)),
          AbsDet(std::abs(Det)), InvA(A > 0 ? 1 / A : 0)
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
        const double s = AbsDet * std::sqrt(std::max(0.0, A - dy * dy));
        return Cx + (K * dy + (bRight ? s : -s)) * InvA;
    }
    // t where the piece crosses a row's line (y known) or a column's. With
    // bNear, within NearError of it by AcosNear, or NaN where t is so near
    // 0 that the piece's own turn is in doubt.
    template <bool bNear = false>
    double TOnPiece(const Piece& p, double x, double y) const
    {
        const auto acos = [](double z) { return bNear ? AcosNear(z) : std::acos(z); };
        double t;
        if (!std::isnan(y) && A > 0) {
            const double a = acos(std::clamp(-(y - Cy) / Ry, -1.0, 1.0));
            t = p.bAfterTop ? TTop + a : TTop - a;
        } else {
            const double a = acos(std::clamp((x - Cx) / Rx, -1.0, 1.0));
            t = p.bAfterRight ? TRight + a : TRight - a;
        }
        t = Turn(t);
        if (bNear && (t < 1e-6 || t > TwoPi - 1e-6))
            return Unknown;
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

// The walk's arrays.
struct Scratch {
    std::vector<QPoint> Walk;
    std::vector<Stay> Stays;
    std::vector<double> Crossings;
    std::vector<TurnedOutline::Run> Runs;
    std::vector<TurnedOutline::Ends> Ends;
};

} // namespace TurnedCurve
