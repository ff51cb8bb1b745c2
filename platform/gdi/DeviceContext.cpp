#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/Coverage.h"
#include "platform/text/Rounding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// The sixteen binary raster modes: mode - 1 is a truth table over
// (pen, destination) bits, bit 3 for (1, 1), 2 for (1, 0), 1 for (0, 1) and
// 0 for (0, 0). For one pen colour the table comes down to two masks: the
// bits a destination 1 turns into and those a destination 0 turns into.
struct Rop2Masks {
    uint32_t One, Zero;

    // Each mask gathers the pen bits, the inverted pen bits, both or neither. Mode 7 gives m = 6
    // (binary 0110), so One is ~pen and Zero is pen, which is an exclusive or. Mode 11 gives m =
    // 10 (1010), so One is all ones and Zero is 0, and the destination stays as it was.
    Rop2Masks(int nRop, QRgb pen)
    {
        const uint32_t m = static_cast<uint32_t>(nRop - 1);
        auto all = [](bool b) { return b ? 0xffffffffu : 0u; };
        One = (pen & all(m & 8)) | (~pen & all(m & 2));
        Zero = (pen & all(m & 4)) | (~pen & all(m & 1));
    }
    // The inverting modes also flip the top byte, so it is cut off and set to 0xff, the value
    // Format_RGB32 expects there.
    QRgb operator()(QRgb dst) const { return 0xff000000u | (((dst & One) | (~dst & Zero)) & 0x00ffffffu); }
};

// The columns (bits 0 to 7 of x & 7) where a hatch paints its line colour
// in a row of the picture.
unsigned HatchRowBits(int nHatch, int y)
{
    // The pattern hangs on the picture's own coordinates, not on the shape, so the hatches of
    // neighbouring shapes join without a seam.
    const int cy = y & 7;
    switch (nHatch) {
    case HS_HORIZONTAL: return cy == 3 ? 0xffu : 0u;
    case HS_VERTICAL: return 1u << 4;
    // The set bit moves one column right with each row down: column 0 in row 0, column 1 in row 1.
    // The other diagonal starts at column 7 and moves left.
    case HS_FDIAGONAL: return 1u << cy;
    case HS_BDIAGONAL: return 1u << (7 - cy);
    case HS_CROSS: return cy == 3 ? 0xffu : 1u << 4;
    case HS_DIAGCROSS: return (1u << cy) | (1u << (7 - cy));
    default: return 0u;
    }
}

// In copy mode a pixel's new value depends on its column alone: all one
// colour (bSolid), or a row of the brush's pattern laid twice over, so that
// four pixels from any column read at once. A run is painted with whole
// stores, some of them over the same pixels and none outside the run,
// instead of a loop over its pixels: the short runs of slanted and curved
// outlines come in lengths that follow no pattern, and such a loop's end
// would be mispredicted at each.
template <bool bSolid>
class CopyRun {
public:
    explicit CopyRun(QRgb solid = 0)
        : m_solid(Pixels4{} + solid)
    {
    }
    // Paints row[x0 .. x1 - 1], x0 < x1, from the pattern row pat (16
    // pixels; unused with bSolid).
    void operator()(QRgb* row, int x0, int x1, const QRgb* pat)
    {
        const int n = x1 - x0;
        if (n <= 8) {
            // The first pixel, the last and two between (some of them the
            // same where the run is shorter than four); and, where it is
            // longer than four, four pixels from each end, which a shorter
            // run stores aside instead.
            const int xa = x0 + (n > 1), xb = xa + (n > 2);
            row[x0] = Pixel(pat, x0);
            row[xa] = Pixel(pat, xa);
            row[xb] = Pixel(pat, xb);
            row[x1 - 1] = Pixel(pat, x1 - 1);
            // Chosen by a mask, not a branch, which the compiler would make
            // of a plain choice.
            const uintptr_t take = -static_cast<uintptr_t>(n > 4);
            auto to = [&](QRgb* p) {
                return reinterpret_cast<QRgb*>((reinterpret_cast<uintptr_t>(p) & take)
                                               | (reinterpret_cast<uintptr_t>(m_scratch) & ~take));
            };
            const int xEnd = std::max(x0, x1 - 4); // x1 - 4 where it is kept
            Store4(to(row + x0), pat, x0);
            Store4(to(row + xEnd), pat, xEnd);
            return;
        }
        for (int x = x0; x + 8 < x1; x += 8) {
            Store4(row + x, pat, x);
            Store4(row + x + 4, pat, x + 4);
        }
        Store4(row + x1 - 8, pat, x1 - 8);
        Store4(row + x1 - 4, pat, x1 - 4);
    }

private:
    using Pixels4 = QRgb __attribute__((vector_size(16)));

    QRgb Pixel(const QRgb* pat, int x) const { return bSolid ? m_solid[0] : pat[x & 7]; }
    // Column x's four pixels to p.
    void Store4(QRgb* p, const QRgb* pat, int x) const
    {
        if (bSolid)
            std::memcpy(p, &m_solid, sizeof m_solid);
        else
            std::memcpy(p, pat + (x & 7), sizeof m_solid);
    }

    Pixels4 m_solid;
    QRgb m_scratch[4];
};

// Each of the set's runs that reaches into the picture, cut to it:
// fn(row, y, x0, x1) with row the picture's row y and x0 < x1.
template <typename Fn>
void ForEachRun(QImage& image, const SpanSet& set, Fn fn)
{
    const int w = image.width(), h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const SpanSet::Span& s : set.Spans()) {
        if (s.Y < 0 || s.Y >= h)
            continue;
        const int x0 = std::max(0, s.X0), x1 = std::min(w, s.X1);
        if (x0 < x1)
            fn(reinterpret_cast<QRgb*>(bits + s.Y * stride), s.Y, x0, x1);
    }
}

// Paints the set in copy mode, all in one colour or from pPatterns: rows
// of 16 pixels, row y & 7 of them for the picture's row y.
void CopyRuns(QImage& image, const SpanSet& set, QRgb solid, const QRgb* pPatterns = nullptr)
{
    CopyRun<true> solidRun(solid);
    CopyRun<false> patternRun;
    ForEachRun(image, set, [&](QRgb* row, int y, int x0, int x1) {
        if (!pPatterns)
            solidRun(row, x0, x1, nullptr);
        else
            patternRun(row, x0, x1, pPatterns + 16 * (y & 7));
    });
}

// Only the order of the edges is put right; equal edges stay equal, so callers still have to deal
// with an empty box. The larger edge becomes the exclusive one: left 10 and right 4 cover columns
// 4 to 9.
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
    // The painting methods address rows as arrays of QRgb without checking the format again, so
    // the conversion has to happen before anything is drawn.
    if (m_image.format() != QImage::Format_RGB32)
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
}

// The selecting and setting methods return the former value, so that a caller can put it back when
// it is done.
Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }
Font DeviceContext::SelectFont(const Font& font) { return std::exchange(m_font, font); }

int DeviceContext::SetROP2(int nMode)
{
    // Rop2Masks uses mode - 1 as a four-bit table, so a mode outside 1 to 16 is refused with 0 and
    // the current one stays in force.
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

// The top byte is dropped here, so only the 24 colour bits are stored.
COLORREF DeviceContext::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color & 0xffffff); }
COLORREF DeviceContext::SetTextColor(COLORREF color) { return std::exchange(m_textColor, color & 0xffffff); }
int DeviceContext::SetTextAlign(int nAlign) { return std::exchange(m_nTextAlign, nAlign); }

QPoint DeviceContext::MoveToEx(int nX, int nY) { return std::exchange(m_position, QPoint(nX, nY)); }

void DeviceContext::PaintPen(const SpanSet& set, COLORREF color)
{
    const QRgb pen = ToQRgb(color);
    if (m_nRop == R2_COPYPEN) {
        CopyRuns(m_image, set, pen);
        return;
    }
    const Rop2Masks rop(m_nRop, pen);
    ForEachRun(m_image, set, [&](QRgb* row, int, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            row[x] = rop(row[x]);
    });
}

void DeviceContext::PaintBrush(const SpanSet& set, const Brush& brush, int nRop)
{
    if (brush.Style == Brush::Null)
        return;
    const QRgb fg = ToQRgb(brush.Color), bg = ToQRgb(m_bkColor);
    const bool bOpaque = m_nBkMode == OPAQUE;
    if (nRop == R2_COPYPEN && brush.Style == Brush::Solid) {
        CopyRuns(m_image, set, fg);
        return;
    }
    if (nRop == R2_COPYPEN && bOpaque) {
        QRgb patterns[8 * 16];
        for (int i = 0; i < 8 * 16; ++i)
            patterns[i] = HatchRowBits(brush.Hatch, i / 16) & (1u << (i & 7)) ? fg : bg;
        CopyRuns(m_image, set, fg, patterns);
        return;
    }
    const Rop2Masks fgRop(nRop, fg), bgRop(nRop, bg);
    CopyRun<true> lineRow(fg);
    ForEachRun(m_image, set, [&](QRgb* row, int y, int x0, int x1) {
        const unsigned lines = brush.Style == Brush::Solid ? 0xffu : HatchRowBits(brush.Hatch, y);
        if (lines == 0xffu) {
            // A solid brush, or a hatch's row that is all line.
            if (nRop == R2_COPYPEN)
                lineRow(row, x0, x1, nullptr);
            else
                for (int x = x0; x < x1; ++x)
                    row[x] = fgRop(row[x]);
        } else if (!bOpaque) {
            // Only the hatch's own pixels change: visit those alone.
            for (unsigned m = lines; m; m &= m - 1) {
                const int c = __builtin_ctz(m);
                for (int x = x0 + ((c - x0) & 7); x < x1; x += 8)
                    row[x] = fgRop(row[x]);
            }
        } else {
            for (int x = x0; x < x1; ++x)
                row[x] = lines & (1u << (x & 7)) ? fgRop(row[x]) : bgRop(row[x]);
        }
    });
}

// Only the set that matches the pen's width is read, so callers may leave the other one empty.
void DeviceContext::PaintOutline(const SpanSet& thin, const SpanSet& wideRegion)
{
    if (m_pen.Null)
        return;
    PaintPen(m_pen.Width <= 1 ? thin : wideRegion, m_pen.Color);
}

Coverage DeviceContext::Clip() const
{
    // The picture and room for a wide pen's band reaching into it.
    const int margin = std::max(1, m_pen.Width) + 2;
    // The margin follows the pen selected at this moment: 3 pixels for width 1, 7 for width 5. A
    // Coverage kept across a change of pen would have the wrong reach.
    return Coverage(m_image.rect().adjusted(-margin, -margin, margin, margin));
}

SpanSet DeviceContext::ThinPath(std::span<const QPoint> points, bool bClosed) const
{
    return Clip().ThinPath(points, bClosed);
}

template <class TMake>
void DeviceContext::PaintFigure(FigureMemo::Kind kind, std::initializer_list<QPoint> points, TMake fnMake)
{
    PaintFigure(kind, std::span<const QPoint>(points.begin(), points.size()), fnMake);
}

template <class TMake>
void DeviceContext::PaintFigure(FigureMemo::Kind kind, std::span<const QPoint> points, TMake fnMake)
{
    // A figure without an inside (a line or an arc) is made as its
    // outline alone.
    auto paint = [this](const auto& made) {
        if constexpr (std::is_same_v<std::decay_t<decltype(made)>, FigureSets>) {
            if (!made.Inside.IsEmpty())
                PaintBrush(made.Inside, m_brush, m_nRop);
            if (!m_pen.Null && !made.Outline.IsEmpty())
                PaintPen(made.Outline, m_pen.Color);
        } else if (!m_pen.Null && !made.IsEmpty())
            PaintPen(made, m_pen.Color);
    };
    if (!m_pMemo) {
        paint(fnMake());
        return;
    }
    m_coords.clear();
    for (const QPoint& p : points) {
        m_coords.push_back(p.x());
        m_coords.push_back(p.y());
    }
    const QSize size = m_image.size();
    if (m_memoUse == FigureMemo::Use::TakeBack) {
        if (std::optional<FigureSets> kept = m_pMemo->Take(kind, m_coords, m_pen, m_brush, size))
            paint(*kept);
        else
            paint(fnMake());
        return;
    }
    auto made = fnMake();
    paint(made);
    if constexpr (std::is_same_v<decltype(made), FigureSets>)
        m_pMemo->Keep(kind, m_coords, m_pen, m_brush, size, std::move(made));
    else
        m_pMemo->Keep(kind, m_coords, m_pen, m_brush, size, FigureSets{SpanSet(), std::move(made)});
}

SpanSet DeviceContext::PenPath(std::span<const QPoint> points, bool bClosed) const
{
    return m_pen.Width <= 1 ? ThinPath(points, bClosed) : Clip().WidePath(points, m_pen.Width, bClosed);
}

void DeviceContext::LineTo(int nX, int nY)
{
    const QPoint from = std::exchange(m_position, QPoint(nX, nY));
    if (m_pen.Null)
        return;
    PaintFigure(FigureMemo::Line, {from, m_position}, [&] {
        const QPoint path[2] = {from, m_position};
        return PenPath(path, false);
    });
}

void DeviceContext::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2 || m_pen.Null)
        return;
    PaintFigure(FigureMemo::Polyline, points, [&] { return PenPath(points, false); });
}

void DeviceContext::Polygon(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    PaintFigure(FigureMemo::Polygon, points, [&] {
        const Coverage cover = Clip();
        if (!m_pen.Null && m_pen.Width <= 1) {
            // The outline and the inside less it, in one walk down the rows.
            Coverage::ThinFigure figure = cover.ThinPolygon(points, m_brush.Style != Brush::Null);
            return FigureSets{std::move(figure.Inside), std::move(figure.Outline)};
        }
        SpanSet wide = m_pen.Null ? SpanSet() : cover.WidePath(points, m_pen.Width, true);
        // The inside less what the pen paints, unless no brush paints it.
        SpanSet inside
            = m_brush.Style == Brush::Null ? SpanSet() : cover.PolygonFill(points, m_pen.Null ? nullptr : &wide);
        return FigureSets{std::move(inside), std::move(wide)};
    });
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
    SpanSet thin;
    SpanSet wide;
    if (m_pen.Width <= 1) {
        // A thin pen's four sides, each leaving out its end, make the box's
        // whole border: its top and bottom rows and its two side columns.
        thin = box(nLeft, nTop, nRight, nTop + 1);
        for (int y = std::max(nTop + 1, clip.top()); y < std::min(nBottom - 1, clip.bottom() + 1); ++y) {
            if (nLeft >= clip.left() && nLeft <= clip.right())
                thin.AddPixel(nLeft, y);
            if (nRight - 1 > nLeft && nRight - 1 >= clip.left() && nRight - 1 <= clip.right())
                thin.AddPixel(nRight - 1, y);
        }
        if (nBottom - 1 > nTop && nBottom - 1 >= clip.top() && nBottom - 1 <= clip.bottom())
            thin.Add(nBottom - 1, std::max(nLeft, clip.left()), std::min(nRight, clip.right() + 1));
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
    PaintFigure(FigureMemo::Ellipse, {QPoint(nLeft, nTop), QPoint(nRight, nBottom)},
                [&] { return UprightEllipseSets(nLeft, nTop, nRight, nBottom); });
}

DeviceContext::FigureSets DeviceContext::UprightEllipseSets(int nLeft, int nTop, int nRight, int nBottom) const
{
    // A wide pen paints its own outline along the path: the thin outline is
    // not wanted, nor the inside without a brush.
    int nParts = Coverage::Sets;
    if (!m_pen.Null && m_pen.Width > 1)
        nParts = Coverage::Pen | Coverage::WidePen | (m_brush.Style == Brush::Null ? 0 : Coverage::Inside);
    return EllipseSets(Clip().UprightEllipse(nLeft, nTop, nRight, nBottom, nParts, m_pen.Width));
}

void DeviceContext::Arc(int nLeft, int nTop, int nRight, int nBottom, int nXStart, int nYStart, int nXEnd, int nYEnd)
{
    Normalise(nLeft, nTop, nRight, nBottom);
    if (m_pen.Null)
        return;
    PaintFigure(FigureMemo::Arc,
                {QPoint(nLeft, nTop), QPoint(nRight, nBottom), QPoint(nXStart, nYStart), QPoint(nXEnd, nYEnd)},
                [&] {
                    return UprightArc(nLeft, nTop, nRight, nBottom, QPoint(nXStart, nYStart), QPoint(nXEnd, nYEnd));
                });
}

SpanSet DeviceContext::UprightArc(int nLeft, int nTop, int nRight, int nBottom, QPoint ptStart, QPoint ptEnd) const
{
    const Coverage cover = Clip();
    const QPointF centre((double(nLeft) + nRight - 1) / 2, (double(nTop) + nBottom - 1) / 2);
    const QPointF end(ptEnd);
    // Where the end ray meets the ellipse through the outermost pixels' centres.
    const double a = (double(nRight) - nLeft - 1) / 2, b = (double(nBottom) - nTop - 1) / 2;
    const QPointF d = end - centre;
    const double q = (a > 0 && b > 0) ? std::hypot(d.x() / a, d.y() / b) : 0;
    const QPointF onCurve = q > 0 ? centre + d / q : centre;
    const int nParts = m_pen.Width > 1 ? Coverage::Path | Coverage::WidePen : Coverage::Path;
    const Coverage::Ellipse e = cover.UprightEllipse(nLeft, nTop, nRight, nBottom, nParts);
    return ArcOutline(cover.ArcOfOutline(e.Path, static_cast<long long>(nLeft) + nRight - 1,
                                         static_cast<long long>(nTop) + nBottom - 1, ptStart, ptEnd, onCurve,
                                         m_pen.Width <= 1));
}

DeviceContext::FigureSets DeviceContext::EllipseSets(Coverage::Ellipse ellipse) const
{
    if (m_pen.Null) {
        ellipse.Inside.Add(ellipse.Outline);
        return {std::move(ellipse.Inside), SpanSet()};
    }
    if (m_pen.Width > 1) {
        // A wide pen runs along the outline as along a closed polyline (an
        // upright ellipse brings that region along, a turned one its path).
        SpanSet wide
            = ellipse.Path.empty() ? std::move(ellipse.Pen) : Clip().WideOutline(ellipse.Path, m_pen.Width, true);
        ellipse.Inside.Subtract(wide);
        return {std::move(ellipse.Inside), std::move(wide)};
    }
    return {std::move(ellipse.Inside), std::move(ellipse.Outline)};
}

SpanSet DeviceContext::ArcOutline(const std::vector<QPoint>& arc) const
{
    if (m_pen.Null || arc.empty())
        return SpanSet();
    return m_pen.Width > 1 ? Clip().WideOutline(arc, m_pen.Width, false) : Coverage::FromPixels(arc);
}

COLORREF DeviceContext::SetPixel(int nX, int nY, COLORREF color)
{
    // Outside the picture the result is CLR_INVALID, which no 24-bit colour can equal. Inside, the
    // colour is stored directly, without the raster mode.
    if (nX < 0 || nY < 0 || nX >= Width() || nY >= Height())
        return CLR_INVALID;
    Row(nY)[nX] = ToQRgb(color);
    return color & 0xffffff;
}

COLORREF DeviceContext::GetPixel(int nX, int nY) const
{
    if (nX < 0 || nY < 0 || nX >= Width() || nY >= Height())
        return CLR_INVALID;
    // constScanLine reads without detaching shared pixel data, which scanLine would do.
    return FromQRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(nY))[nX]);
}

void DeviceContext::FillRect(const RECT& rect, const Brush& brush)
{
    SpanSet set;
    // The edges are not put in order here: a rectangle whose top is not above its bottom paints no
    // rows.
    for (int y = std::max(0, rect.top); y < std::min(Height(), rect.bottom); ++y)
        set.Add(y, std::max(0, rect.left), std::min(Width(), rect.right));
    PaintBrush(set, brush, R2_COPYPEN);
}

void DeviceContext::EllipseInBox(const std::array<QPoint, 4>& aCorners)
{
    PaintFigure(FigureMemo::EllipseInBox, aCorners, [&] {
        RECT upright;
        if (UprightBox(aCorners, upright)) {
            Normalise(upright.left, upright.top, upright.right, upright.bottom);
            return UprightEllipseSets(upright.left, upright.top, upright.right, upright.bottom);
        }
        QPointF centre, u, v;
        BoxAxes(aCorners, centre, u, v);
        const bool bWide = !m_pen.Null && m_pen.Width > 1;
        // Without a brush a thin pen's outline is all there is to paint.
        const int nThin = m_pen.Null || m_brush.Style != Brush::Null ? Coverage::Sets : Coverage::Outline;
        return EllipseSets(Clip().TurnedEllipse(centre, u, v, bWide ? Coverage::Sets | Coverage::Path : nThin));
    });
}

void DeviceContext::ArcInBox(const std::array<QPoint, 4>& aCorners, QPoint ptStart, QPoint ptEnd)
{
    if (m_pen.Null)
        return;
    PaintFigure(FigureMemo::ArcInBox, {aCorners[0], aCorners[1], aCorners[2], aCorners[3], ptStart, ptEnd}, [&] {
        RECT upright;
        if (UprightBox(aCorners, upright)) {
            // Upright, or a turned circle drawn upright: its rays are taken
            // from the box's own centre, where the upright circle's centre
            // lies too.
            Normalise(upright.left, upright.top, upright.right, upright.bottom);
            return UprightArc(upright.left, upright.top, upright.right, upright.bottom, ptStart, ptEnd);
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
        const std::vector<QPoint> path = cover.TurnedEllipse(centre, u, v, Coverage::Path).Path;
        return ArcOutline(
            cover.ArcOfTurnedOutline(path, centre, QPointF(ptStart), QPointF(ptEnd), onCurve, m_pen.Width <= 1));
    });
}

bool DeviceContext::UprightBox(const std::array<QPoint, 4>& c, RECT& box)
{
    // The corners go round the box in order, so its first side may run along x or, after a quarter
    // turn, along y. Opposite corners then give the box, perhaps with edges swapped, which Ellipse
    // and Arc put right.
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
    // Half axes within one pixel of each other and within about three degrees of a right angle
    // still count as a circle, because rounded corners seldom form an exact square.
    if (std::abs(ru - rv) > 1.0 || std::abs(cosine) > 0.05)
        return false;
    const double r = (ru + rv) / 2;
    // BoxAxes took half a pixel off the centre, and it is added back to return to corner
    // coordinates. Corners (10, 0), (20, 10), (10, 20), (0, 10) give mid (10, 10) and r about
    // 7.07, hence the box 3, 3, 17, 17.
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
    // Dividing the sum of two opposite sides by 4 averages them and halves the result: sides of 10
    // and 12 give a half axis of 5.5.
    u = ((QPointF(c[1]) - QPointF(c[0])) + (QPointF(c[2]) - QPointF(c[3]))) / 4.0;
    v = ((QPointF(c[3]) - QPointF(c[0])) + (QPointF(c[2]) - QPointF(c[1]))) / 4.0;
}
