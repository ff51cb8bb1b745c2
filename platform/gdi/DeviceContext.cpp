#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/Coverage.h"
#include "platform/text/Rounding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The sixteen binary raster modes: mode - 1 is a truth table over
// (pen, destination) bits, bit 3 for (1, 1), 2 for (1, 0), 1 for (0, 1) and
// 0 for (0, 0).
QRgb Rop2(int nRop, QRgb pen, QRgb dst)
{
    const uint32_t m = static_cast<uint32_t>(nRop - 1);
    auto all = [](bool b) { return b ? 0xffffffffu : 0u; };
    const uint32_t r = (pen & dst & all(m & 8)) | (pen & ~dst & all(m & 4)) | (~pen & dst & all(m & 2))
        | (~pen & ~dst & all(m & 1));
    return 0xff000000u | (r & 0x00ffffffu);
}

// Whether the hatch paints its line colour at (x, y) of the picture.
bool HatchBit(int nHatch, int x, int y)
{
    const int cx = x & 7, cy = y & 7;
    switch (nHatch) {
    case HS_HORIZONTAL: return cy == 3;
    case HS_VERTICAL: return cx == 4;
    case HS_FDIAGONAL: return cx == cy;
    case HS_BDIAGONAL: return ((cx + cy) & 7) == 7;
    case HS_CROSS: return cy == 3 || cx == 4;
    case HS_DIAGCROSS: return cx == cy || ((cx + cy) & 7) == 7;
    default: return false;
    }
}

void Normalise(int& nLeft, int& nTop, int& nRight, int& nBottom)
{
    if (nLeft > nRight)
        std::swap(nLeft, nRight);
    if (nTop > nBottom)
        std::swap(nTop, nBottom);
}

} // namespace

DeviceContext::DeviceContext(QImage& image)
    : m_image(image)
{
    if (m_image.format() != QImage::Format_RGB32)
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }
Font DeviceContext::SelectFont(const Font& font) { return std::exchange(m_font, font); }

int DeviceContext::SetROP2(int nMode)
{
    if (nMode < 1 || nMode > 16)
        return 0;
    return std::exchange(m_nRop, nMode);
}

int DeviceContext::SetBkMode(int nMode)
{
    if (nMode != TRANSPARENT && nMode != OPAQUE)
        return 0;
    return std::exchange(m_nBkMode, nMode);
}

COLORREF DeviceContext::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color & 0xffffff); }
COLORREF DeviceContext::SetTextColor(COLORREF color) { return std::exchange(m_textColor, color & 0xffffff); }
int DeviceContext::SetTextAlign(int nAlign) { return std::exchange(m_nTextAlign, nAlign); }

QPoint DeviceContext::MoveToEx(int nX, int nY) { return std::exchange(m_position, QPoint(nX, nY)); }

void DeviceContext::PaintPen(const SpanSet& set, COLORREF color)
{
    const QRgb pen = ToQRgb(color);
    const int w = Width();
    for (const auto& [y, runs] : set.Rows()) {
        if (y < 0 || y >= Height())
            continue;
        QRgb* row = Row(y);
        for (const SpanSet::Run& r : runs) {
            const int x0 = std::max(0, r.X0), x1 = std::min(w, r.X1);
            if (m_nRop == R2_COPYPEN)
                std::fill(row + x0, row + std::max(x0, x1), pen);
            else
                for (int x = x0; x < x1; ++x)
                    row[x] = Rop2(m_nRop, pen, row[x]);
        }
    }
}

void DeviceContext::PaintBrush(const SpanSet& set, const Brush& brush, int nRop)
{
    if (brush.Style == Brush::Null)
        return;
    const QRgb fg = ToQRgb(brush.Color);
    const QRgb bg = ToQRgb(m_bkColor);
    const bool bOpaque = m_nBkMode == OPAQUE;
    const int w = Width();
    for (const auto& [y, runs] : set.Rows()) {
        if (y < 0 || y >= Height())
            continue;
        QRgb* row = Row(y);
        for (const SpanSet::Run& r : runs) {
            const int x0 = std::max(0, r.X0), x1 = std::min(w, r.X1);
            if (brush.Style == Brush::Solid && nRop == R2_COPYPEN) {
                std::fill(row + x0, row + std::max(x0, x1), fg);
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                if (brush.Style == Brush::Solid || HatchBit(brush.Hatch, x, y))
                    row[x] = Rop2(nRop, fg, row[x]);
                else if (bOpaque)
                    row[x] = Rop2(nRop, bg, row[x]);
            }
        }
    }
}

void DeviceContext::PaintOutline(const std::vector<QPoint>& thinPixels, const SpanSet& wideRegion)
{
    if (m_pen.Null)
        return;
    if (m_pen.Width <= 1)
        PaintPen(Coverage::FromPixels(thinPixels), m_pen.Color);
    else
        PaintPen(wideRegion, m_pen.Color);
}

Coverage DeviceContext::Clip() const
{
    // The picture and room for a wide pen's band reaching into it.
    const int margin = std::max(1, m_pen.Width) + 2;
    return Coverage(m_image.rect().adjusted(-margin, -margin, margin, margin));
}

std::vector<QPoint> DeviceContext::ThinPath(std::span<const QPoint> points, bool bClosed) const
{
    const Coverage cover = Clip();
    std::vector<QPoint> pixels;
    const size_t segments = bClosed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const std::vector<QPoint> seg = cover.ThinLine(points[i], points[(i + 1) % points.size()]);
        pixels.insert(pixels.end(), seg.begin(), seg.end());
    }
    return pixels;
}

void DeviceContext::LineTo(int nX, int nY)
{
    const QPoint path[2] = {m_position, QPoint(nX, nY)};
    m_position = path[1];
    if (m_pen.Null)
        return;
    if (m_pen.Width <= 1)
        PaintPen(Coverage::FromPixels(ThinPath(path, false)), m_pen.Color);
    else
        PaintPen(Clip().WidePath(path, m_pen.Width, false), m_pen.Color);
}

void DeviceContext::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2 || m_pen.Null)
        return;
    if (m_pen.Width <= 1)
        PaintPen(Coverage::FromPixels(ThinPath(points, false)), m_pen.Color);
    else
        PaintPen(Clip().WidePath(points, m_pen.Width, false), m_pen.Color);
}

void DeviceContext::Polygon(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    const Coverage cover = Clip();
    std::vector<QPointF> real(points.begin(), points.end());
    SpanSet inside = cover.PolygonFill(real);
    std::vector<QPoint> thin;
    SpanSet wide;
    if (!m_pen.Null) {
        if (m_pen.Width <= 1) {
            thin = ThinPath(points, true);
            inside.Subtract(Coverage::FromPixels(thin));
        } else {
            wide = cover.WidePath(points, m_pen.Width, true);
            inside.Subtract(wide);
        }
    }
    PaintBrush(inside, m_brush, m_nRop);
    PaintOutline(thin, wide);
}

void DeviceContext::Rectangle(int nLeft, int nTop, int nRight, int nBottom)
{
    Normalise(nLeft, nTop, nRight, nBottom);
    if (nRight <= nLeft || nBottom <= nTop)
        return;
    const QRect clip = m_image.rect();
    auto box = [&](int l, int t, int r, int b) {
        SpanSet set;
        for (int y = std::max(t, clip.top()); y < std::min(b, clip.bottom() + 1); ++y)
            set.Add(y, std::max(l, clip.left()), std::min(r, clip.right() + 1));
        return set;
    };
    if (m_pen.Null) {
        // Without a pen the fill is one pixel narrower and lower.
        PaintBrush(box(nLeft, nTop, nRight - 1, nBottom - 1), m_brush, m_nRop);
        return;
    }
    SpanSet inside = box(nLeft + 1, nTop + 1, nRight - 1, nBottom - 1);
    const QPoint corners[4] = {{nLeft, nTop}, {nRight - 1, nTop}, {nRight - 1, nBottom - 1}, {nLeft, nBottom - 1}};
    std::vector<QPoint> thin;
    SpanSet wide;
    if (m_pen.Width <= 1) {
        thin = ThinPath(corners, true);
        if (nRight == nLeft + 1 && nBottom == nTop + 1)
            thin.push_back(corners[0]);
    } else {
        wide = Clip().WidePath(corners, m_pen.Width, true);
        inside.Subtract(wide);
    }
    PaintBrush(inside, m_brush, m_nRop);
    PaintOutline(thin, wide);
}

void DeviceContext::Ellipse(int nLeft, int nTop, int nRight, int nBottom)
{
    Normalise(nLeft, nTop, nRight, nBottom);
    const Coverage cover = Clip();
    PaintEllipse(cover.EllipseOutline(nLeft, nTop, nRight, nBottom),
                 cover.EllipseInside(nLeft, nTop, nRight, nBottom));
}

void DeviceContext::Arc(int nLeft, int nTop, int nRight, int nBottom, int nXStart, int nYStart, int nXEnd, int nYEnd)
{
    Normalise(nLeft, nTop, nRight, nBottom);
    const Coverage cover = Clip();
    const QPointF centre((double(nLeft) + nRight - 1) / 2, (double(nTop) + nBottom - 1) / 2);
    const QPointF end(nXEnd, nYEnd);
    // Where the end ray meets the ellipse through the outermost pixels' centres.
    const double a = (double(nRight) - nLeft - 1) / 2, b = (double(nBottom) - nTop - 1) / 2;
    const QPointF d = end - centre;
    const double q = (a > 0 && b > 0) ? std::hypot(d.x() / a, d.y() / b) : 0;
    const QPointF onCurve = q > 0 ? centre + d / q : centre;
    PaintArc(cover.ArcOfOutline(cover.EllipseOutline(nLeft, nTop, nRight, nBottom), centre,
                                QPointF(nXStart, nYStart), end, onCurve));
}

void DeviceContext::PaintEllipse(const std::vector<QPoint>& outline, SpanSet inside)
{
    SpanSet wide;
    if (m_pen.Null)
        inside.Add(Coverage::FromPixels(outline));
    else if (m_pen.Width > 1) {
        // A wide pen runs along the outline as along a closed polyline.
        wide = Clip().WideOutline(outline, m_pen.Width, true);
        inside.Subtract(wide);
    }
    PaintBrush(inside, m_brush, m_nRop);
    PaintOutline(outline, wide);
}

void DeviceContext::PaintArc(const std::vector<QPoint>& arc)
{
    if (m_pen.Null || arc.empty())
        return;
    SpanSet wide;
    if (m_pen.Width > 1)
        wide = Clip().WideOutline(arc, m_pen.Width, false);
    PaintOutline(arc, wide);
}

COLORREF DeviceContext::SetPixel(int nX, int nY, COLORREF color)
{
    if (nX < 0 || nY < 0 || nX >= Width() || nY >= Height())
        return CLR_INVALID;
    Row(nY)[nX] = ToQRgb(color);
    return color & 0xffffff;
}

COLORREF DeviceContext::GetPixel(int nX, int nY) const
{
    if (nX < 0 || nY < 0 || nX >= Width() || nY >= Height())
        return CLR_INVALID;
    return FromQRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(nY))[nX]);
}

void DeviceContext::FillRect(const RECT& rect, const Brush& brush)
{
    SpanSet set;
    for (int y = std::max(0, rect.top); y < std::min(Height(), rect.bottom); ++y)
        set.Add(y, std::max(0, rect.left), std::min(Width(), rect.right));
    PaintBrush(set, brush, R2_COPYPEN);
}

void DeviceContext::EllipseInBox(const std::array<QPoint, 4>& aCorners)
{
    RECT upright;
    if (UprightBox(aCorners, upright)) {
        Ellipse(upright.left, upright.top, upright.right, upright.bottom);
        return;
    }
    QPointF centre, u, v;
    BoxAxes(aCorners, centre, u, v);
    const Coverage cover = Clip();
    PaintEllipse(cover.TurnedEllipseOutline(centre, u, v), cover.TurnedEllipseInside(centre, u, v));
}

void DeviceContext::ArcInBox(const std::array<QPoint, 4>& aCorners, QPoint ptStart, QPoint ptEnd)
{
    RECT upright;
    if (UprightBox(aCorners, upright)) {
        // Upright, or a turned circle drawn upright: its rays are taken from
        // the box's own centre, where the upright circle's centre lies too.
        Arc(upright.left, upright.top, upright.right, upright.bottom, ptStart.x(), ptStart.y(), ptEnd.x(),
            ptEnd.y());
        return;
    }
    QPointF centre, u, v;
    BoxAxes(aCorners, centre, u, v);
    const Coverage cover = Clip();
    const QPointF d = QPointF(ptEnd) - centre;
    const double det = u.x() * v.y() - u.y() * v.x();
    const double q = std::abs(det) > 1e-9
        ? std::hypot((d.x() * v.y() - d.y() * v.x()) / det, (u.x() * d.y() - u.y() * d.x()) / det)
        : 0;
    const QPointF onCurve = q > 0 ? centre + d / q : centre;
    PaintArc(cover.ArcOfOutline(cover.TurnedEllipseOutline(centre, u, v), centre, QPointF(ptStart), QPointF(ptEnd),
                                onCurve));
}

bool DeviceContext::UprightBox(const std::array<QPoint, 4>& c, RECT& box)
{
    const bool bAlongX = c[0].y() == c[1].y() && c[1].x() == c[2].x() && c[2].y() == c[3].y() && c[3].x() == c[0].x();
    const bool bAlongY = c[0].x() == c[1].x() && c[1].y() == c[2].y() && c[2].x() == c[3].x() && c[3].y() == c[0].y();
    if (bAlongX || bAlongY) {
        box = {c[0].x(), c[0].y(), c[2].x(), c[2].y()};
        return true;
    }
    // A circle looks the same however it is turned, so a turned square is
    // drawn as the upright circle about the same centre: turning it by an
    // eighth of a turn then leaves every pixel where it was.
    QPointF centre, u, v;
    BoxAxes(c, centre, u, v);
    const double ru = std::hypot(u.x(), u.y()), rv = std::hypot(v.x(), v.y());
    const double cosine = (u.x() * v.x() + u.y() * v.y()) / std::max(1e-9, ru * rv);
    if (std::abs(ru - rv) > 1.0 || std::abs(cosine) > 0.05)
        return false;
    const double r = (ru + rv) / 2;
    const QPointF mid = centre + QPointF(0.5, 0.5);
    box = {RoundHalfEven(mid.x() - r), RoundHalfEven(mid.y() - r), RoundHalfEven(mid.x() + r),
           RoundHalfEven(mid.y() + r)};
    return true;
}

void DeviceContext::BoxAxes(const std::array<QPoint, 4>& c, QPointF& centre, QPointF& u, QPointF& v)
{
    // Averaging the opposite sides keeps a box whose corners were rounded
    // separately as close to a parallelogram as they allow. The ellipse
    // passes through the middles of the sides, so the axes run from the
    // centre to them; the pixel grid is offset by half a pixel against the
    // corner coordinates, as Ellipse's right and bottom exclusion implies.
    centre = (QPointF(c[0]) + QPointF(c[1]) + QPointF(c[2]) + QPointF(c[3])) / 4.0 - QPointF(0.5, 0.5);
    u = ((QPointF(c[1]) - QPointF(c[0])) + (QPointF(c[2]) - QPointF(c[3]))) / 4.0;
    v = ((QPointF(c[3]) - QPointF(c[0])) + (QPointF(c[2]) - QPointF(c[1]))) / 4.0;
}
