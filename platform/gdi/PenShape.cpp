#include "platform/gdi/PenShape.h"

#include "platform/gdi/Coverage.h"

#include <QPoint>
#include <QRect>

#include <cmath>
#include <memory>

namespace {

std::vector<PenShape::Row> RowsOf(const SpanSet& set)
{
    std::vector<PenShape::Row> rows;
    for (const SpanSet::Span& s : set.Spans())
        rows.push_back({s.Y, s.X0, s.X1});
    return rows;
}

} // namespace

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
