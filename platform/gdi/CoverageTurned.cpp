// Coverage of a turned ellipse C + u·cos t + v·sin t. Its outline is the
// pixels the curve passes through, in order along the curve from t = 0,
// thinned to one pixel by dropping, in that order, each pixel whose
// neighbours before and after already touch (a staircase's corner), as a
// curve sampled at t = k·h, less than an eighth of a pixel apart, gives
// them: a pixel the curve only grazes counts when a sample falls in it.
//
// The curve is cut at its top, bottom, left and right and where t is a
// multiple of a quarter turn, so each piece runs one way in x and in y. A
// piece is walked from pixel to pixel by the exact sign of the ellipse's
// equation at the pixels' corners where the figure's numbers are whole in
// quarter pixels (as boxes of whole corners give them) and it lies within
// the clip; otherwise row by row, a row's pixels the columns between the
// points where the piece crosses the row's upper and lower lines, the roots
// of the row's quadratic, visiting only rows and columns of the clip and
// one more round it. The thinning and the sets are TurnedOutline's.
#include "platform/gdi/Coverage.h"

#include "platform/gdi/AngleOrder.h"
#include "platform/gdi/TurnedCurve.h"
#include "platform/gdi/TurnedOutline.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

using namespace TurnedCurve;

Coverage::Ellipse Coverage::TurnedEllipse(QPointF centre, QPointF u, QPointF v, int nParts) const
{
    Ellipse result;
    const Curve e(centre, u, v);
    // The samples' spacing: an eighth of a pixel at the curve's greatest
    // possible speed, a 64th of a turn halved as often as that takes.
    const double speed = std::hypot(u.x(), u.y()) + std::hypot(v.x(), v.y());
    const double leaf = speed > 0 ? 0.125 / speed : TwoPi;
    // Halving h doubles the count of samples a turn; both stay exact.
    double h = TwoPi / 64;
    double samples = 64;
    while (h > leaf) {
        h /= 2;
        samples *= 2;
    }
    // A stay along a chord longer than the curve's greatest speed times h
    // lasts longer than h.
    const double uu = u.x() * u.x() + u.y() * u.y(), vv = v.x() * v.x() + v.y() * v.y();
    const double uv = u.x() * v.x() + u.y() * v.y();
    const double fastest = std::sqrt((uu + vv + std::sqrt((uu - vv) * (uu - vv) + 4 * uv * uv)) / 2);
    const double chordSure = h * fastest * (1 + 1e-9) + 1e-12;

    // At most eight cuts: kept on the stack, as the figure is often small.
    std::array<Cut, 8> cuts;
    size_t nCuts = 0;
    for (int i = 0; i < 4; ++i) {
        const double t = 2 * std::numbers::pi * (16 * i) / 64;
        cuts[nCuts++] = {t, samples * i / 4, centre + u * std::cos(t) + v * std::sin(t), true};
    }
    auto extreme = [&](double t, QPointF p) { cuts[nCuts++] = {t, t / h, p, false}; };
    if (e.A > 0) {
        extreme(e.TTop, {e.Cx - e.K / e.Ry, e.Cy - e.Ry});
        extreme(Turn(e.TTop + std::numbers::pi), {e.Cx + e.K / e.Ry, e.Cy + e.Ry});
    }
    if (e.C > 0) {
        extreme(e.TRight, {e.Cx + e.Rx, e.Cy + e.K / e.Rx});
        extreme(Turn(e.TRight + std::numbers::pi), {e.Cx - e.Rx, e.Cy - e.K / e.Rx});
    }
    // In t order, equal ones as they came.
    for (size_t i = 1; i < nCuts; ++i)
        for (size_t k = i; k > 0 && cuts[k].T < cuts[k - 1].T; --k)
            std::swap(cuts[k], cuts[k - 1]);
    // Cuts too close to part are one, the sample's if either is.
    std::array<Cut, 8> merged;
    size_t nMerged = 0;
    for (size_t i = 0; i < nCuts; ++i) {
        const Cut& c = cuts[i];
        if (nMerged > 0 && c.T - merged[nMerged - 1].T < 1e-12) {
            if (c.bSample && !merged[nMerged - 1].bSample)
                merged[nMerged - 1] = c;
            continue;
        }
        if (TwoPi - c.T < 1e-12)
            continue;
        merged[nMerged++] = c;
    }
    const Cut end{TwoPi, samples, merged[0].P, false};

    const long long top = m_clip.top() - 1LL, bottom = m_clip.bottom() + 1LL;
    const long long left = m_clip.left() - 1LL, right = m_clip.right() + 1LL;
    std::array<Piece, 8> pieces;
    size_t nPieces = 0;
    // The pixels in order, a pixel entered twice running kept once; the
    // stays that may hold no sample are set apart (back: the last pixel's).
    // Kept by the thread from figure to figure: no allocation once warm.
    // Moved in and out, so the loops reach plain locals.
    thread_local Scratch spare;
    Scratch scratch = std::move(spare);
    std::vector<QPoint>& walk = scratch.Walk;
    std::vector<Stay>& stays = scratch.Stays;
    std::vector<double>& crossings = scratch.Crossings;
    // The walk's old pixels are left for the corner walk to write over
    // (its room is then mostly there, not laid anew); the row walk clears
    // them first.
    stays.clear();
    walk.reserve(static_cast<size_t>(std::min(4 * (e.Rx + e.Ry) + 16, 4.0 * (m_clip.width() + m_clip.height()) + 16)));
    long long back = -1;
    auto enter = [&](long long x, long long y, const Stay* stay) {
        const QPoint q(static_cast<int>(x), static_cast<int>(y));
        if (!walk.empty() && walk.back() == q) {
            // The same stay going on: sampled if either part is sure to be.
            if (back >= 0)
                GoOn(stays[static_cast<size_t>(back)], stay, back);
            return;
        }
        walk.push_back(q);
        back = -1;
        if (stay) {
            back = static_cast<long long>(stays.size());
            stays.push_back(*stay);
            stays.back().Index = walk.size() - 1;
        }
    };
    auto inRing = [&](long long x, long long y) { return x >= left && x <= right && y >= top && y <= bottom; };
    auto makePiece = [&](const Cut& a, const Cut& b) {
        Piece p;
        p.T0 = a.T;
        p.T1 = b.T;
        p.G0 = a.G;
        p.G1 = b.G;
        p.P0 = a.P;
        p.P1 = b.P;
        const double tm = (a.T + b.T) / 2;
        p.bAfterTop = e.A > 0 && Turn(tm - e.TTop) < std::numbers::pi;
        p.bAfterRight = e.C > 0 && Turn(tm - e.TRight) < std::numbers::pi;
        p.bRight = p.bAfterTop == (e.Det > 0);
        p.Sy = e.A > 0 ? (p.bAfterTop ? 1 : -1) : 0;
        p.Sx = e.C > 0 ? (p.bAfterRight ? -1 : 1) : 0;
        return p;
    };
    // Row by row: each row's crossings with the piece, for any figure.
    auto walkRows = [&] {
        for (size_t j = 0; j < nMerged; ++j) {
            const Cut& a = merged[j];
            const Cut& b = j + 1 < nMerged ? merged[j + 1] : end;
            const int index = static_cast<int>(nPieces);
            if (a.bSample) {
                const long long sx = RoundHalfEven(a.P.x()), sy = RoundHalfEven(a.P.y());
                if (inRing(sx, sy))
                    enter(sx, sy, nullptr);
            }
            const Piece p = makePiece(a, b);
            pieces[nPieces++] = p;

            const long long rowS = After(p.P0.y(), p.Sy);
            long long rowE = Before(p.P1.y(), p.Sy);
            if ((rowE - rowS) * p.Sy < 0 || p.Sy == 0)
                rowE = rowS;
            const long long colS = After(p.P0.x(), p.Sx);
            const long long colE = Before(p.P1.x(), p.Sx);
            const int sy = p.Sy == 0 ? 1 : p.Sy, sx = p.Sx == 0 ? 1 : p.Sx;
            // The rows of the piece that lie in the ring's rows, in order.
            long long r0 = rowS, r1 = rowE;
            Within(r0, r1, sy, top, bottom);
            if ((r1 - r0) * sy < 0)
                continue;
            // Each row's line is crossed once: the row below (above) enters
            // where this one leaves. The crossings first, all together, as
            // none waits for another.
            const size_t rows = static_cast<size_t>((r1 - r0) * sy) + 1;
            crossings.resize(rows + 1);
            for (size_t i = 0; i <= rows; ++i)
                crossings[i] = e.XOnLine(static_cast<double>(r0 + static_cast<long long>(i) * sy) - sy * 0.5, p.bRight);
            if (r0 == rowS)
                crossings[0] = p.P0.x();
            if (r1 == rowE)
                crossings[rows] = p.P1.x();
            for (long long r = r0; (r1 - r) * sy >= 0; r += sy) {
                const double yIn = r - sy * 0.5, yOut = r + sy * 0.5;
                const bool bFirst = r == rowS, bLast = r == rowE;
                const size_t i = static_cast<size_t>((r - r0) * sy);
                const double xIn = crossings[i], xOut = crossings[i + 1];
                const long long cIn = bFirst ? colS : After(xIn, p.Sx);
                long long cOut = bLast ? colE : Before(xOut, p.Sx);
                if ((cOut - cIn) * sx < 0 || p.Sx == 0)
                    cOut = cIn;
                long long c0 = cIn, c1 = cOut;
                Within(c0, c1, sx, left, right);
                if ((c1 - c0) * sx < 0)
                    continue;
                // A stay at either end of the row's run: entered on the row's
                // line (or where the piece starts), left on a column's line, or
                // the other way round; the run's middle pixels are crossed whole.
                // (Inlined: it runs twice a row, the heart of the loop.)
                auto runEnd = [&](long long c) __attribute__((always_inline)) {
                    const bool bIn = c == cIn, bOut = c == cOut;
                    const double inX = bIn ? xIn : c - sx * 0.5, outX = bOut ? xOut : c + sx * 0.5;
                    const bool bPieceEnd = (bFirst && bIn) || (bLast && bOut);
                    const double dx = outX - inX, dy = bIn && bOut && !bPieceEnd ? yOut - yIn : 0;
                    if (dx * dx + dy * dy >= chordSure * chordSure) {
                        // Within a piece a row's pixel differs from the one before.
                        if (bFirst && bIn) {
                            enter(c, r, nullptr);
                        } else {
                            walk.emplace_back(static_cast<int>(c), static_cast<int>(r));
                            back = -1;
                        }
                        return;
                    }
                    const Stay s{0,
                                 inX,
                                 bIn ? (bFirst ? p.P0.y() : yIn) : Unknown,
                                 bIn && bFirst ? p.G0 : Unknown,
                                 outX,
                                 bOut ? (bLast ? p.P1.y() : yOut) : Unknown,
                                 bOut && bLast ? p.G1 : Unknown,
                                 index,
                                 index,
                                 false};
                    enter(c, r, &s);
                };
                runEnd(c0);
                if (c1 == c0)
                    continue;
                // The middle pixels differ from the one before them.
                for (long long c = c0 + sx; c != c1; c += sx)
                    walk.emplace_back(static_cast<int>(c), static_cast<int>(r));
                if (c0 + sx != c1)
                    back = -1;
                runEnd(c1);
            }
        }
    };

    // A stay counts when a sample falls in it: when the curve went far
    // enough in it, or a multiple of h lies strictly between the t it
    // entered and the t it left at.
    const double sureG = NearError / h + 1e-9;
    // Within this of a whole sample an end may hold it (t from acos is far
    // nearer than that).
    constexpr double TieG = 1e-6;
    // The pixel of sample k as the samples are taken: t by halving a 64th
    // of a turn, the point rounded halves to even.
    auto sampleAt = [&](long long k) {
        const long long n = static_cast<long long>(samples), per = n / 64;
        k = ((k % n) + n) % n;
        const long long i = k / per;
        long long j = k % per;
        double t0 = 2 * std::numbers::pi * i / 64, t1 = 2 * std::numbers::pi * (i + 1) / 64;
        for (long long half = per / 2; half >= 1; half /= 2) {
            const double tm = (t0 + t1) / 2;
            if (j >= half) {
                t0 = tm;
                j -= half;
            } else {
                t1 = tm;
            }
        }
        const QPointF q = centre + u * std::cos(t0) + v * std::sin(t0);
        return QPoint(static_cast<int>(RoundHalfEven(q.x())), static_cast<int>(RoundHalfEven(q.y())));
    };
    // Whether a sample falls in the stay in pixel q.
    auto sampled = [&](const Stay& s, QPoint q) {
        if (s.bSampled)
            return true;
        const double dx = s.OutX - s.InX;
        const double dy = std::isnan(s.InY) || std::isnan(s.OutY) ? 0 : s.OutY - s.InY;
        if (dx * dx + dy * dy >= chordSure * chordSure)
            return true;
        auto g = [&]<bool bNear>(double dG, int nPiece, double dX, double dY) {
            return std::isnan(dG) ? e.TOnPiece<bNear>(pieces[static_cast<size_t>(nPiece)], dX, dY) / h : dG;
        };
        // First with the near acos: the answer stands where neither end's
        // error could move it past a whole sample.
        const double gInNear = g.operator()<true>(s.InG, s.InPiece, s.InX, s.InY);
        const double gOutNear = g.operator()<true>(s.OutG, s.OutPiece, s.OutX, s.OutY);
        const double next = std::floor(gInNear) + 1;
        bool bSampled;
        if (gInNear - sureG >= next - 1 && gInNear + sureG < next && std::abs(gOutNear - next) > sureG) {
            bSampled = next < gOutNear;
        } else {
            const double gIn = g.operator()<false>(s.InG, s.InPiece, s.InX, s.InY);
            const double gOut = g.operator()<false>(s.OutG, s.OutPiece, s.OutX, s.OutY);
            bSampled = std::floor(gIn + TieG) + 1 < gOut - TieG;
            // A sample on the stay's edge (where t is a multiple of an
            // eighth turn and u and v have equal or opposite parts, exactly)
            // lies in the pixel its rounding gives.
            for (const double gEnd : {gIn, gOut}) {
                const long long k = RoundHalfEven(gEnd);
                if (!bSampled && std::abs(gEnd - static_cast<double>(k)) <= TieG)
                    bSampled = sampleAt(k) == q;
            }
        }
        return bSampled;
    };

    // Cell by cell where the curve's numbers are whole in quarter pixels and
    // it lies within the ring: which side of a pixel's corner the curve
    // passes is the sign of the ellipse's equation there, exact in 64 bits
    // and followed from corner to corner by additions. The walk's pixels
    // are written through a plain pointer and count (the loop keeps them
    // in registers, as it could not a vector's): a pixel the curve crosses
    // far from any corner is new, one near a corner is told at once, and
    // one where a piece starts or ends goes through enterCell, which keeps
    // stays as enter does.
    long long lastStay = -1;
    auto enterCell = [&](QPoint* buf, size_t m, long long x, long long y, const Stay* stay) {
        const QPoint q(static_cast<int>(x), static_cast<int>(y));
        if (m > 0 && buf[m - 1] == q) {
            if (lastStay >= 0 && stays[static_cast<size_t>(lastStay)].Index == m - 1)
                GoOn(stays[static_cast<size_t>(lastStay)], stay, lastStay);
            return m;
        }
        buf[m] = q;
        if (stay) {
            lastStay = static_cast<long long>(stays.size());
            stays.push_back(*stay);
            stays.back().Index = m;
        }
        return m + 1;
    };
    auto walkCells = [&] {
        const double c4x = 4 * centre.x(), c4y = 4 * centre.y(), u4x = 4 * u.x(), u4y = 4 * u.y(), v4x = 4 * v.x(),
                     v4y = 4 * v.y();
        auto whole = [](double d, double limit) { return std::abs(d) <= limit && d == std::floor(d); };
        constexpr double kAxis = 4 * 2048, kPlace = 1LL << 40;
        if (!whole(c4x, kPlace) || !whole(c4y, kPlace) || !whole(u4x, kAxis) || !whole(u4y, kAxis)
            || !whole(v4x, kAxis) || !whole(v4y, kAxis))
            return false;
        if (std::floor(e.Cx - e.Rx) - 2 < left || std::ceil(e.Cx + e.Rx) + 2 > right
            || std::floor(e.Cy - e.Ry) - 2 < top || std::ceil(e.Cy + e.Ry) + 2 > bottom)
            return false;
        const long long cx = static_cast<long long>(c4x), cy = static_cast<long long>(c4y);
        const long long ux = static_cast<long long>(u4x), uy = static_cast<long long>(u4y);
        const long long vx = static_cast<long long>(v4x), vy = static_cast<long long>(v4y);
        // G = A·dx² - 2K·dx·dy + C·dy² - D² at d from the centre, in quarter
        // pixels: below 2^60 for axes of 2048 pixels.
        const long long A = uy * uy + vy * vy, C = ux * ux + vx * vx, K = ux * uy + vx * vy, D = ux * vy - uy * vx;
        if (D == 0)
            return false;
        const long long D2 = D * D;
        // A stay is short only where the curve crosses both lines through a
        // corner within chordSure of it: along a line through the corner G
        // changes by its slope there times the distance plus A (C) times
        // its square, so a larger |G| keeps the crossing further away.
        const double cs = 4 * chordSure, margin = 1 + 1e-9;
        const double csA = static_cast<double>(A) * cs * cs, csC = static_cast<double>(C) * cs * cs;
        // The bounds' largest at any corner the walk meets (|dx| and |dy|
        // within the box and a pixel more): a larger |G| is never near, told
        // by one comparison of integers.
        const double dXMost = 4 * (e.Rx + 2), dYMost = 4 * (e.Ry + 2), k = std::abs(static_cast<double>(K));
        const double wMost = static_cast<double>(C) * dYMost + k * dXMost;
        const double wxMost = static_cast<double>(A) * dXMost + k * dYMost;
        const double farD = std::min(2 * wMost * cs + csC, 2 * wxMost * cs + csA) * margin * (1 + 1e-9);
        const long long far = static_cast<long long>(std::ceil(std::min(farD, 0x1p62)));
        auto nearCorner = [&](long long gQ, long long wQ, long long wxQ) {
            if (gQ >= far || gQ <= -far)
                return false;
            const double onColumn = 2 * std::abs(static_cast<double>(wQ)) * cs + csC;
            const double onRow = 2 * std::abs(static_cast<double>(wxQ)) * cs + csA;
            return std::abs(static_cast<double>(gQ)) < std::min(onColumn, onRow) * margin;
        };
        // Room for the whole walk at once (a step goes a pixel along x, y
        // or both, each way twice round), grown where a piece needs more.
        size_t m = 0;
        walk.resize(static_cast<size_t>(4 * (e.Rx + e.Ry)) + 64);
        QPoint* buf = walk.data();
        for (size_t j = 0; j < nMerged; ++j) {
            const Cut& a = merged[j];
            const Cut& b = j + 1 < nMerged ? merged[j + 1] : end;
            const int index = static_cast<int>(nPieces);
            const Piece p = makePiece(a, b);
            pieces[nPieces++] = p;
            const long long colS = After(p.P0.x(), p.Sx), rowS = After(p.P0.y(), p.Sy);
            const long long colE = Before(p.P1.x(), p.Sx), rowE = Before(p.P1.y(), p.Sy);
            const long long sx = p.Sx, sy = p.Sy;
            if ((colE - colS) * sx < 0 || (rowE - rowS) * sy < 0)
                return false;
            // The piece's pixels, the sample before them and one more.
            const size_t room = m + static_cast<size_t>((colE - colS) * sx + (rowE - rowS) * sy) + 3;
            if (walk.size() < room) {
                walk.resize(2 * room);
                buf = walk.data();
            }
            if (a.bSample)
                m = enterCell(buf, m, RoundHalfEven(a.P.x()), RoundHalfEven(a.P.y()), nullptr);
            // The curve is the upper or the lower of the two points on a
            // column's line; at the corner Q ahead, W = C·dy - K·dx says on
            // which side of the line through the leftmost and rightmost
            // points Q lies, and with the sign of G which side of the curve.
            const bool bLower = p.bAfterRight == (e.Det > 0);
            long long x = colS, y = rowS;
            long long dX = 4 * x + 2 * sx - cx, dY = 4 * y + 2 * sy - cy;
            long long g = A * dX * dX - 2 * K * dX * dY + C * dY * dY - D2;
            long long w = C * dY - K * dX, wx = A * dX - K * dY;
            const long long stepXX = 4 * sx * A, stepXW = -4 * sx * K, stepYY = 4 * sy * C, stepYW = -4 * sy * K;
            // How the cell was entered: 0 where the piece starts, 1 across a
            // column's line, 2 across a row's line, 3 through a corner;
            // with G and the bounds of that corner.
            int entry = 0;
            long long gIn = 0, wIn = 0, wxIn = 0;
            for (;;) {
                int move;
                if (x == colE && y == rowE) {
                    move = 0;
                } else if (x == colE) {
                    move = 2;
                } else if (y == rowE) {
                    move = 1;
                } else {
                    const bool bOn = g == 0 && (bLower ? w >= 0 : w <= 0);
                    const bool bBelow = bLower ? !(w < 0 || g < 0) && !bOn : w > 0 || g < 0;
                    const bool bX = sy > 0 ? bBelow : !bBelow && !bOn;
                    move = bOn ? 3 : bX ? 1 : 2;
                }
                if (entry == 0 || move == 0) {
                    // Where a piece starts or ends: a part of a stay that
                    // goes on in the next piece, sure when its known
                    // coordinates alone part far enough.
                    const double inX = entry == 0 ? p.P0.x() : entry != 2 ? x - sx * 0.5 : Unknown;
                    const double inY = entry == 0 ? p.P0.y() : entry != 1 ? y - sy * 0.5 : Unknown;
                    const double outX = move == 0 ? p.P1.x() : move != 2 ? x + sx * 0.5 : Unknown;
                    const double outY = move == 0 ? p.P1.y() : move != 1 ? y + sy * 0.5 : Unknown;
                    const double ddx = std::isnan(inX) || std::isnan(outX) ? 0 : outX - inX;
                    const double ddy = std::isnan(inY) || std::isnan(outY) ? 0 : outY - inY;
                    const Stay s{0,     inX,   inY, entry == 0 ? p.G0 : Unknown, outX, outY, move == 0 ? p.G1 : Unknown,
                                 index, index, false};
                    m = enterCell(buf, m, x, y, ddx * ddx + ddy * ddy >= chordSure * chordSure ? nullptr : &s);
                } else if (entry + move == 3 && nearCorner(gIn, wIn, wxIn)) {
                    // Across a column's line and a row's, near their corner.
                    // Both its ends are known here (it does not go on in
                    // the next piece), so it is told at once, and a pixel
                    // without a sample is never written: the one after it
                    // is a step from the one before, never that one again.
                    const Stay s{0,
                                 entry == 1 ? x - sx * 0.5 : Unknown,
                                 entry == 2 ? y - sy * 0.5 : Unknown,
                                 Unknown,
                                 move == 1 ? x + sx * 0.5 : Unknown,
                                 move == 2 ? y + sy * 0.5 : Unknown,
                                 Unknown,
                                 index,
                                 index,
                                 false};
                    const QPoint q(static_cast<int>(x), static_cast<int>(y));
                    if (sampled(s, q))
                        buf[m++] = q;
                } else {
                    buf[m++] = QPoint(static_cast<int>(x), static_cast<int>(y));
                }
                if (move == 0)
                    break;
                gIn = g;
                wIn = w;
                wxIn = wx;
                entry = move;
                if (move & 1) {
                    // Q moves a pixel along x: G by its difference there.
                    g += 8 * sx * wx + 16 * A;
                    wx += stepXX;
                    w += stepXW;
                    x += sx;
                }
                if (move & 2) {
                    g += 8 * sy * w + 16 * C;
                    w += stepYY;
                    wx += stepYW;
                    y += sy;
                }
            }
        }
        walk.resize(m);
        return true;
    };

    // The walk's pixels in order, and the stays set apart.
    const bool bCells = walkCells();
    if (!bCells) {
        walk.clear();
        stays.clear();
        nPieces = 0;
        back = -1;
        walkRows();
    }
    size_t firstDropped = walk.size();
    for (const Stay& s : stays) {
        if (sampled(s, walk[s.Index]))
            continue;
        walk[s.Index] = QPoint(std::numeric_limits<int>::min(), 0);
        firstDropped = std::min(firstDropped, s.Index);
    }
    if (firstDropped < walk.size()) {
        // From the first pixel dropped on, without branches on the pixels,
        // as in the thinning below.
        size_t k = firstDropped;
        QPoint last = k > 0 ? walk[k - 1] : QPoint(std::numeric_limits<int>::min(), 0);
        for (size_t i = firstDropped; i < walk.size(); ++i) {
            const QPoint q = walk[i];
            const bool bKeep = (q.x() != std::numeric_limits<int>::min()) & ((q.x() != last.x()) | (q.y() != last.y()));
            walk[k] = q;
            last = bKeep ? q : last;
            k += bKeep;
        }
        walk.resize(k);
    }
    while (walk.size() > 1 && walk.back() == walk.front())
        walk.pop_back();

    const TurnedOutline::Conic conic{e.Cx, e.Cy, e.Ry, e.A, e.K, e.C, e.Det};
    if (bCells && (nParts & (Sets | Outline)) && !(nParts & Path)) {
        // The sets alone, of a figure within the clip: each row's runs of
        // the thinned pixels kept as one interval of either half of the
        // curve (its rows a pixel more above and below for rounding), no
        // sort of the runs.
        const int yLow = static_cast<int>(std::max<double>(std::floor(e.Cy - e.Ry) - 2, m_clip.top()));
        const int yHigh = static_cast<int>(std::min<double>(std::ceil(e.Cy + e.Ry) + 2, m_clip.bottom()));
        SpanSet* pInside = nParts & Sets ? &result.Inside : nullptr;
        if (TurnedOutline::ThinRows(walk, yLow, yHigh - yLow + 1, &scratch.Ends)) {
            TurnedOutline::SetsFromEnds(m_clip, conic, scratch.Ends, yLow, crossings, result.Outline, pInside);
            spare = std::move(scratch);
            return result;
        }
    }

    // Thinned, and for the sets its runs gathered on the way.
    const std::span<const TurnedOutline::Run> runs
        = TurnedOutline::Thin(walk, m_clip, nParts & (Sets | Outline) ? &scratch.Runs : nullptr);
    const std::vector<QPoint>& thin = walk;

    if (nParts & Path) {
        // In angle order round the centre, each pixel once. The curve's
        // order is nearly that already (reversed when it runs clockwise on
        // the screen): started at the first pixel, a few local swaps sort it.
        auto less = [&](const QPoint& p, const QPoint& q) {
            const QPointF a = QPointF(p) - centre, b = QPointF(q) - centre;
            const int order = AngleCompare<double, double>(a.x(), a.y(), b.x(), b.y());
            if (order != 0)
                return order < 0;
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
    if (nParts & (Sets | Outline))
        TurnedOutline::Sets(m_clip, conic, thin, runs, crossings, result.Outline, nParts & Sets ? &result.Inside : nullptr);
    spare = std::move(scratch);
    return result;
}
