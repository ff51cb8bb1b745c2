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
        if constexpr (bRuns) {
            const bool bSame = (p.y() == run.Y) & (p.x() >= run.X0 - 1) & (p.x() <= run.X1 + 1);
            const bool bNew = bKeep & !bSame;
            nRuns += bNew;
            run.Y = bKeep ? p.y() : run.Y;
            run.X0 = bNew ? p.x() : bKeep ? std::min(run.X0, p.x()) : run.X0;
            run.X1 = bNew ? p.x() : bKeep ? std::max(run.X1, p.x()) : run.X1;
            out[nRuns] = run;
        }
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
    const int clipL = clip.left(), clipR = clip.right(), clipT = clip.top(), clipB = clip.bottom();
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

    const double det = e.Det, a = e.A, k = e.K, c = e.C;
    SpanSet none;
    SpanSet& inside = pInside ? *pInside : none;
    const bool bInside = pInside && std::abs(det) >= 1e-9 && a > 0;
    const double y0d = std::max(std::ceil(e.Cy - e.Ry), static_cast<double>(clipT));
    const double y1d = std::min(std::floor(e.Cy + e.Ry), static_cast<double>(clipB));
    const int yFirst = static_cast<int>(y0d), nInside = bInside && y1d >= y0d ? static_cast<int>(y1d) - yFirst + 1 : 0;
    // The rows' ends first, all together, as none waits for another.
    scratch.resize(static_cast<size_t>(3 * nInside));
    if (pInside)
        inside.Reserve(static_cast<size_t>(nInside) + 4);
    double* discs = scratch.data();
    double* los = discs + nInside;
    double* his = los + nInside;
    for (int i = 0; i < nInside; ++i) {
        const double dy = (yFirst + i) - e.Cy;
        // a·dx² - 2·k·dy·dx + c·dy² < det²
        const double b = -k * dy;
        discs[i] = b * b - a * (c * dy * dy - det * det);
        const double root = std::sqrt(std::max(discs[i], 0.0));
        los[i] = (-b - root) / a;
        his[i] = (-b + root) / a;
    }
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
        const int i = y - yFirst;
        if (i < 0 || i >= nInside || discs[i] <= 0)
            continue;
        const double l = std::max(Floor(e.Cx + los[i]) + 1, static_cast<double>(clipL));
        const double r = std::min(-Floor(-(e.Cx + his[i])), static_cast<double>(clipR + 1));
        if (!(l < r))
            continue;
        // The inside's run less the row's outline runs: the parts before,
        // between and after them.
        int from = static_cast<int>(l);
        const int to = static_cast<int>(r);
        for (int j = 0; j < nRuns; ++j) {
            inside.Add(y, from, std::min(to, lo[j]));
            from = std::max(from, hi[j] + 1);
        }
        inside.Add(y, from, to);
    }
    if (!bRows && pInside)
        inside.Subtract(outline);
    spare = std::move(rows);
}
