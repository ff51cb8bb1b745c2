#include "platform/gdi/PenShape.h"

#include "platform/gdi/Coverage.h"
#include "platform/gdi/RowBits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

std::vector<PenShape::Row> RowsOf(const SpanSet& set)
{
    std::vector<PenShape::Row> rows;
    for (const SpanSet::Span& s : set.Spans())
        rows.push_back({s.Y, s.X0, s.X1});
    return rows;
}

// A step to one of the eight neighbours.
bool Adjacent(QPoint d)
{
    return static_cast<unsigned>(d.x() + 1) <= 2 && static_cast<unsigned>(d.y() + 1) <= 2 && (d.x() | d.y()) != 0;
}

int Way(const PenShape::PathRun& run) { return run.XLast > run.XFirst ? 1 : run.XLast < run.XFirst ? -1 : 0; }

// The pixels a run's steps start from: all but its last.
void StepOrigins(const PenShape::PathRun& run, int& nX0, int& nX1)
{
    nX0 = std::min(run.XFirst, run.XLast - Way(run));
    nX1 = std::max(run.XFirst, run.XLast - Way(run));
}

} // namespace

std::vector<PenShape::PathRun> PenShape::RunsOf(std::span<const QPoint> pixels)
{
    std::vector<PathRun> runs;
    for (const QPoint& p : pixels) {
        if (!runs.empty()) {
            PathRun& run = runs.back();
            const int dx = p.x() - run.XLast;
            if (p.y() == run.Y && (dx == 1 || dx == -1) && (Way(run) == 0 || Way(run) == dx)) {
                run.XLast = p.x();
                continue;
            }
        }
        runs.push_back({p.y(), p.x(), p.x()});
    }
    return runs;
}

SpanSet PenShape::Along(std::span<const PathRun> runs, bool bClosed, const QRect& clip) const
{
    SpanSet set;
    const size_t n = runs.size();
    if (n == 0)
        return set;
    int xMin = std::min(runs[0].XFirst, runs[0].XLast), xMax = std::max(runs[0].XFirst, runs[0].XLast);
    int yMin = runs[0].Y, yMax = yMin;
    for (const PathRun& run : runs) {
        xMin = std::min({xMin, run.XFirst, run.XLast});
        xMax = std::max({xMax, run.XFirst, run.XLast});
        yMin = std::min(yMin, run.Y);
        yMax = std::max(yMax, run.Y);
    }
    // The tips, bands and steps overlap: their union is gathered as bits.
    const QRect box = QRect(QPoint(xMin - m_nWidth, yMin - m_nWidth), QPoint(xMax + m_nWidth, yMax + m_nWidth)) & clip;
    RowBits bits(box);
    // The step from the last pixel of run i to the first of the next, if any.
    auto stepAfter = [&](size_t i, QPoint& d) {
        const bool bLast = i + 1 == n;
        if (bLast && !bClosed)
            return false;
        const PathRun& next = runs[bLast ? 0 : i + 1];
        d = QPoint(next.XFirst - runs[i].XLast, next.Y - runs[i].Y);
        return Adjacent(d);
    };
    QPoint d;
    if (!m_bTipSolid) {
        // A tip that does not hold together row by row: each pixel's whole
        // shape on its own (a run's pixels but its last step along the row).
        for (size_t i = 0; i < n; ++i) {
            const PathRun& run = runs[i];
            if (run.XLast != run.XFirst) {
                int x0, x1;
                StepOrigins(run, x0, x1);
                for (const Row& r : Step(Way(run), 0))
                    bits.Set(run.Y + r.Dy, x0 + r.X0, x1 + r.X1);
            }
            for (const Row& r : stepAfter(i, d) ? Step(d.x(), d.y()) : m_tip)
                bits.Set(run.Y + r.Dy, run.XLast + r.X0, run.XLast + r.X1);
        }
        bits.AddTo(set);
        return set;
    }
    // The path is cut into pieces running one way up or down. Within a
    // piece the tips reaching a row come from consecutive pixels, whose
    // union is one run (the tip being solid), from the leftmost to the
    // rightmost pixel of each row they lie on. A step's extra pixels that
    // touch their row's run widen it; the rest are set apart.
    const int dyFirst = m_tip.front().Dy, dyLast = m_tip.back().Dy;
    // A step whose shape adds pixels to the tips: where it starts and which.
    struct StepFrom {
        int Y, X0, X1; // the pixels it starts from (several along a run)
        const std::vector<Row>* Extra;
    };
    // Scratch rows and steps, kept from call to call.
    thread_local std::vector<int> rowX0, rowX1, runX0, runX1;
    thread_local std::vector<StepFrom> steps;
    auto addStep = [&](int y, int x0, int x1, int dx, int dy) {
        const std::vector<Row>& extra = StepExtra(dx, dy);
        if (!extra.empty())
            steps.push_back({y, x0, x1, &extra});
    };
    // Steps along a run: all but its last pixel start one.
    auto alongRun = [&](const PathRun& run) {
        if (run.XLast != run.XFirst) {
            int x0, x1;
            StepOrigins(run, x0, x1);
            addStep(run.Y, x0, x1, Way(run), 0);
        }
    };
    size_t i = 0;
    while (i < n) {
        // The piece's rows come one after another, up or down: each run
        // widens the last row's or starts the next. Its steps are noted as
        // they pass, the one that ends it too.
        size_t j = i + 1;
        int way = 0;
        rowX0.clear();
        rowX1.clear();
        steps.clear();
        rowX0.push_back(std::min(runs[i].XFirst, runs[i].XLast));
        rowX1.push_back(std::max(runs[i].XFirst, runs[i].XLast));
        alongRun(runs[i]);
        for (; j < n; ++j) {
            const PathRun& run = runs[j];
            const PathRun& before = runs[j - 1];
            const QPoint step(run.XFirst - before.XLast, run.Y - before.Y);
            if (!Adjacent(step))
                break;
            addStep(before.Y, before.XLast, before.XLast, step.x(), step.y());
            if (way != 0 && step.y() == -way)
                break;
            alongRun(run);
            const int x0 = std::min(run.XFirst, run.XLast), x1 = std::max(run.XFirst, run.XLast);
            if (step.y() != 0) {
                way = step.y();
                rowX0.push_back(x0);
                rowX1.push_back(x1);
            } else {
                rowX0.back() = std::min(rowX0.back(), x0);
                rowX1.back() = std::max(rowX1.back(), x1);
            }
        }
        // Closed: the step back from the last pixel to the first.
        if (j == n && bClosed && stepAfter(n - 1, d))
            addStep(runs[n - 1].Y, runs[n - 1].XLast, runs[n - 1].XLast, d.x(), d.y());
        // Top row first.
        if (way < 0) {
            std::reverse(rowX0.begin(), rowX0.end());
            std::reverse(rowX1.begin(), rowX1.end());
        }
        const int ya = way < 0 ? runs[j - 1].Y : runs[i].Y;
        const int yb = ya + static_cast<int>(rowX0.size()) - 1;
        const int yTop = ya + dyFirst, yEnd = yb + dyLast;
        // Tip row by tip row over the piece's rows: plain array passes.
        const size_t rows = rowX0.size();
        runX0.assign(static_cast<size_t>(yEnd - yTop) + 1, std::numeric_limits<int>::max());
        runX1.assign(runX0.size(), std::numeric_limits<int>::min());
        for (size_t t = 0; t < m_tip.size(); ++t) {
            const int a = m_tip[t].X0, b = m_tip[t].X1;
            int* out0 = runX0.data() + t;
            int* out1 = runX1.data() + t;
            const int* in0 = rowX0.data();
            const int* in1 = rowX1.data();
            for (size_t r = 0; r < rows; ++r) {
                out0[r] = std::min(out0[r], in0[r] + a);
                out1[r] = std::max(out1[r], in1[r] + b);
            }
        }
        for (const StepFrom& from : steps)
            for (const Row& r : *from.Extra) {
                const int y = from.Y + r.Dy, x0 = from.X0 + r.X0, x1 = from.X1 + r.X1;
                if (y >= yTop && y <= yEnd) {
                    int& run0 = runX0[static_cast<size_t>(y - yTop)];
                    int& run1 = runX1[static_cast<size_t>(y - yTop)];
                    if (x0 <= run1 && x1 >= run0) {
                        run0 = std::min(run0, x0);
                        run1 = std::max(run1, x1);
                        continue;
                    }
                }
                bits.Set(y, x0, x1);
            }
        for (int y = yTop; y <= yEnd; ++y)
            bits.Set(y, runX0[static_cast<size_t>(y - yTop)], runX1[static_cast<size_t>(y - yTop)]);
        i = j;
    }
    // Mostly a run or two a row.
    set.Reserve(2 * static_cast<size_t>(box.height()) + 16);
    bits.AddTo(set);
    return set;
}

const PenShape& PenShape::ForWidth(int nWidth)
{
    // The widths the programs use are kept; a wider pen keeps the last one.
    constexpr int kKept = 64;
    thread_local std::array<std::unique_ptr<PenShape>, kKept + 1> kept;
    thread_local std::unique_ptr<PenShape> wider;
    std::unique_ptr<PenShape>& shape = nWidth >= 0 && nWidth <= kKept ? kept[nWidth] : wider;
    if (!shape || shape->m_nWidth != nWidth)
        shape.reset(new PenShape(nWidth));
    return *shape;
}

void PenShape::BandSides(double dDx, double dDy, int nWidth, int& nSide1X, int& nSide1Y, int& nSide2X, int& nSide2Y)
{
    // The band does not depend on the way the segment is drawn.
    if (dDy < 0 || (dDy == 0 && dDx < 0)) {
        dDx = -dDx;
        dDy = -dDy;
    }
    const double len = std::hypot(dDx, dDy);
    const double nx = -dDy / len, ny = dDx / len;
    // Values that are whole or half numbers in exact arithmetic (a 3-4-5
    // slope) are taken as such, whatever the last bit of the division.
    const double eps = 1e-9;
    auto halfUp = [&](double v) { return static_cast<int>(std::floor(v + 0.5 + eps)); };
    const double half = nWidth / 2.0;
    nSide1X = halfUp(nx * half);
    nSide1Y = halfUp(ny * half);
    auto away = [&](double v) { return static_cast<int>(v < 0 ? std::floor(v + eps) : std::ceil(v - eps)); };
    nSide2X = nSide1X - away(nx * nWidth);
    nSide2Y = nSide1Y - away(ny * nWidth);
}

PenShape::PenShape(int nWidth)
    : m_nWidth(nWidth)
{
    // The tip is the filled ellipse of the nWidth-square box about the
    // point, one pixel more above and left than below and right for an
    // even width, narrower at its ends than a thin ellipse: where its curve
    // runs exactly between two pixels it keeps the inner one (a 6-pixel tip
    // is 2, 4, 6, 6, 4, 2 pixels across).
    const int l = -(nWidth / 2);
    const Coverage local(QRect(l - 2, l - 2, nWidth + 4, nWidth + 4));
    Coverage::Ellipse tip = local.UprightEllipse(l, l, l + nWidth, l + nWidth, Coverage::Sets | Coverage::WidePen);
    SpanSet tipSet = std::move(tip.Inside);
    tipSet.Add(tip.Outline);
    m_tip = RowsOf(tipSet);
    const Coverage around(QRect(-2 * nWidth, -2 * nWidth, 4 * nWidth, 4 * nWidth));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            // The tips at both ends and the band between them.
            SpanSet tips = tipSet;
            for (const Row& r : m_tip)
                tips.Add(r.Dy + dy, r.X0 + dx, r.X1 + dx);
            int s1x, s1y, s2x, s2y;
            BandSides(dx, dy, nWidth, s1x, s1y, s2x, s2y);
            const QPoint quad[4] = {{s1x, s1y}, {dx + s1x, dy + s1y}, {dx + s2x, dy + s2y}, {s2x, s2y}};
            SpanSet band = around.PolygonFill(quad);
            SpanSet step = tips;
            step.Add(band);
            m_steps[Index(dx, dy)] = RowsOf(step);
            band.Subtract(tips);
            m_extras[Index(dx, dy)] = RowsOf(band);
            for (size_t i = 0; i < m_tip.size(); ++i) {
                m_bTipSolid = m_bTipSolid && (i == 0 || m_tip[i].Dy == m_tip[i - 1].Dy + 1);
                const long long k = static_cast<long long>(i) - dy;
                if (k >= 0 && k < static_cast<long long>(m_tip.size()))
                    m_bTipSolid = m_bTipSolid && m_tip[i].X0 <= m_tip[k].X1 + dx && m_tip[k].X0 + dx <= m_tip[i].X1;
            }
        }
}
