// Speed of the drawing layer, each operation beside a reference measured in
// the same run: the counter "x_base" is the operation's time divided by the
// reference's. Bulk operations against the plain memory operation over the
// same bytes (memset for fills, memcpy for transfers; targets: open fills
// within 10x, the serpentine within 40x, transfers and mirrors within 2x);
// figures against Qt's raster engine drawing the same figures without
// antialiasing (target 2x), and against the same figure with a thinner pen,
// fewer vertices or its box upright.
#include "RunAgainst.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/text/Rounding.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Fills the whole open picture, alternating two colours so every round
// fills every pixel again.
void BM_FloodFillOpen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QImage image = Picture(n, n);
    DeviceContext dc(image);
    std::vector<uint32_t> scratch(static_cast<size_t>(n) * n);
    bool bRed = true;
    RunAgainst(
        state,
        [&] {
            const COLORREF from = bRed ? RGB(255, 255, 255) : RGB(255, 0, 0);
            dc.SelectBrush(CreateSolidBrush(bRed ? RGB(255, 0, 0) : RGB(255, 255, 255)));
            dc.ExtFloodFill(n / 2, n / 2, from, FLOODFILLSURFACE);
            bRed = !bRed;
        },
        [&] {
            std::memset(scratch.data(), bRed ? 0x11 : 0x22, scratch.size() * sizeof(uint32_t));
            benchmark::DoNotOptimize(scratch.data());
        });
}
BENCHMARK(BM_FloodFillOpen)->Arg(500)->Arg(800)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A corridor one pixel wide winding through the picture: every other row
// is a wall with a gap at alternating ends.
void BM_FloodFillSerpentine(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QImage image = Picture(n, n);
    DeviceContext dc(image);
    size_t corridor = 0;
    for (int y = 0; y < n; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (y % 2 == 1) {
            std::fill(row, row + n, 0xff000000u);
            row[(y / 2) % 2 == 0 ? n - 1 : 0] = 0xffffffffu;
            ++corridor;
        } else {
            corridor += static_cast<size_t>(n);
        }
    }
    std::vector<uint32_t> scratch(corridor);
    bool bRed = true;
    RunAgainst(
        state,
        [&] {
            const COLORREF from = bRed ? RGB(255, 255, 255) : RGB(255, 0, 0);
            dc.SelectBrush(CreateSolidBrush(bRed ? RGB(255, 0, 0) : RGB(255, 255, 255)));
            dc.ExtFloodFill(0, 0, from, FLOODFILLSURFACE);
            bRed = !bRed;
        },
        [&] {
            std::memset(scratch.data(), bRed ? 0x11 : 0x22, scratch.size() * sizeof(uint32_t));
            benchmark::DoNotOptimize(scratch.data());
        });
}
BENCHMARK(BM_FloodFillSerpentine)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Mirrors a square left to right onto itself, as a cell reflection does.
void BM_StretchBltMirror(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QImage image = Picture(n, n);
    DeviceContext dc(image);
    std::vector<uint32_t> a(static_cast<size_t>(n) * n, 1), b(a.size());
    RunAgainst(
        state, [&] { dc.StretchBlt(0, 0, n, n, dc, n - 1, 0, -n, n, SRCCOPY); },
        [&] {
            std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
            benchmark::DoNotOptimize(b.data());
        });
}
BENCHMARK(BM_StretchBltMirror)->Arg(500)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A plain copy of one picture onto another.
void BM_BitBlt(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QImage source = Picture(n, n), target = Picture(n, n);
    DeviceContext ds(source), dt(target);
    std::vector<uint32_t> a(static_cast<size_t>(n) * n, 1), b(a.size());
    RunAgainst(
        state, [&] { dt.BitBlt(0, 0, n, n, ds, 0, 0, SRCCOPY); },
        [&] {
            std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
            benchmark::DoNotOptimize(b.data());
        });
}
BENCHMARK(BM_BitBlt)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One figure of a drawing: its kind, box, pen and fill. Points and
// polylines run through the box.
struct Figure {
    enum Kinds { Point, Segment, Polyline, Rect, Ellipse, Arc, Polygon };
    Kinds Kind;
    QRect Box;
    int PenWidth;
    int Fill; // 0 none, 1 solid, 2..7 the hatches 0..5
    COLORREF Colour;
};

// The mix of a large drawing: the seven kinds, 10 to 150 pixels a side,
// seven in ten with a one-pixel pen and the rest 2 to 6, every fill style.
std::vector<Figure> Mix(int nCount, int nSize)
{
    uint32_t seed = 2024;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    std::vector<Figure> figures;
    for (int i = 0; i < nCount; ++i) {
        Figure f;
        f.Kind = static_cast<Figure::Kinds>(i % 7);
        const int w = f.Kind == Figure::Point ? 4 : 10 + next(141);
        const int h = f.Kind == Figure::Point ? 4 : 10 + next(141);
        f.Box = QRect(next(nSize - w), next(nSize - h), w, h);
        f.PenWidth = next(10) < 7 ? 1 : 2 + next(5);
        f.Fill = next(8);
        f.Colour = RGB(next(256), next(256), next(256));
        figures.push_back(f);
    }
    return figures;
}

std::vector<QPoint> PolylinePoints(const QRect& b)
{
    return {b.topLeft(), QPoint(b.right(), b.top() + b.height() / 3), QPoint(b.left() + b.width() / 4, b.bottom()),
            b.bottomRight()};
}

std::vector<QPoint> PolygonPoints(const QRect& b)
{
    return {QPoint(b.center().x(), b.top()), QPoint(b.right(), b.bottom()), QPoint(b.left(), b.top() + b.height() / 3),
            QPoint(b.right(), b.top() + b.height() / 3), QPoint(b.left(), b.bottom())};
}

void DrawLayer(DeviceContext& dc, const Figure& f)
{
    dc.SelectPen(CreatePen(f.PenWidth, f.Colour));
    dc.SelectBrush(f.Fill == 0   ? NullBrush()
                       : f.Fill == 1 ? CreateSolidBrush(f.Colour)
                                     : CreateHatchBrush(f.Fill - 2, f.Colour));
    const QRect& b = f.Box;
    const int r = b.right() + 1, bt = b.bottom() + 1;
    switch (f.Kind) {
    case Figure::Point:
    case Figure::Ellipse: dc.Ellipse(b.left(), b.top(), r, bt); break;
    case Figure::Segment:
        dc.MoveToEx(b.left(), b.top());
        dc.LineTo(b.right(), b.bottom());
        break;
    case Figure::Polyline: dc.Polyline(PolylinePoints(b)); break;
    case Figure::Rect: dc.Rectangle(b.left(), b.top(), r, bt); break;
    case Figure::Arc: dc.Arc(b.left(), b.top(), r, bt, r, b.top(), b.left(), bt); break;
    case Figure::Polygon: dc.Polygon(PolygonPoints(b)); break;
    }
}

void DrawQt(QPainter& p, const Figure& f)
{
    const QColor c = ToQColor(f.Colour);
    p.setPen(QPen(c, f.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    static const Qt::BrushStyle hatches[6] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    p.setBrush(f.Fill == 0 ? QBrush() : f.Fill == 1 ? QBrush(c) : QBrush(c, hatches[f.Fill - 2]));
    const QRect& b = f.Box;
    switch (f.Kind) {
    case Figure::Point:
    case Figure::Ellipse: p.drawEllipse(b); break;
    case Figure::Segment: p.drawLine(b.topLeft(), b.bottomRight()); break;
    case Figure::Polyline: {
        const std::vector<QPoint> pts = PolylinePoints(b);
        p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
        break;
    }
    case Figure::Rect: p.drawRect(b); break;
    case Figure::Arc: p.drawArc(b, 90 * 16, 90 * 16); break;
    case Figure::Polygon: {
        const std::vector<QPoint> pts = PolygonPoints(b);
        p.drawPolygon(pts.data(), static_cast<int>(pts.size()), Qt::OddEvenFill);
        break;
    }
    }
}

// A full repaint of a drawing of 1,000 figures on an 800x800 picture: the
// picture cleared, then every figure drawn (target 8 ms).
void BM_RepaintMix(benchmark::State& state)
{
    const std::vector<Figure> figures = Mix(1000, 800);
    QImage ours = Picture(800, 800), theirs = Picture(800, 800);
    DeviceContext dc(ours);
    RunAgainst(
        state,
        [&] {
            dc.FillRect({0, 0, 800, 800}, WhiteBrush());
            for (const Figure& f : figures)
                DrawLayer(dc, f);
        },
        [&] {
            theirs.fill(Qt::white);
            QPainter p(&theirs);
            for (const Figure& f : figures)
                DrawQt(p, f);
        });
}
BENCHMARK(BM_RepaintMix)->UseManualTime()->Unit(benchmark::kMillisecond);

// One drag step of the whole drawing selected: every figure drawn twice in
// raster mode 10, once to take it away and once at its new place (target
// 16 ms).
void BM_DragMix(benchmark::State& state)
{
    const std::vector<Figure> figures = Mix(1000, 800);
    QImage ours = Picture(800, 800), theirs = Picture(800, 800);
    DeviceContext dc(ours);
    dc.SetROP2(R2_NOTXORPEN);
    RunAgainst(
        state,
        [&] {
            for (int i = 0; i < 2; ++i)
                for (const Figure& f : figures)
                    DrawLayer(dc, f);
        },
        [&] {
            QPainter p(&theirs);
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            for (int i = 0; i < 2; ++i)
                for (const Figure& f : figures)
                    DrawQt(p, f);
        });
}
BENCHMARK(BM_DragMix)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 100x66 ellipse with a pen of the given width against the same ellipse
// with a one-pixel pen (target: the 6-pixel pen within 2x).
void BM_EllipsePen(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    QImage image = Picture(200, 200);
    DeviceContext dc(image);
    dc.SelectBrush(NullBrush());
    const Pen wide = CreatePen(width, RGB(0, 0, 0)), thin = CreatePen(1, RGB(0, 0, 0));
    RunAgainst(
        state,
        [&] {
            dc.SelectPen(wide);
            dc.Ellipse(50, 67, 150, 133);
        },
        [&] {
            dc.SelectPen(thin);
            dc.Ellipse(50, 67, 150, 133);
        });
}
BENCHMARK(BM_EllipsePen)->Arg(6)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The corners of a w x h box about (cx, cy) turned by 30 degrees, rounded
// as the shapes round their turned corners.
std::array<QPoint, 4> TurnedBox(int cx, int cy, int w, int h)
{
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    std::array<QPoint, 4> box;
    const QPoint corner[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        box[i] = QPoint(RoundHalfEven(cx + corner[i].x() * c + corner[i].y() * s),
                        RoundHalfEven(cy - corner[i].x() * s + corner[i].y() * c));
    return box;
}

// A w x 2w/3 ellipse turned by 30 degrees against the upright one of the
// same size, one-pixel pen, solid fill (target 2x); with the second
// argument 1, the arc from the direction of the box's corner 1 to that of
// corner 3 (half the curve), against the same arc upright.
void BM_TurnedEllipse(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = w * 2 / 3;
    const bool bArc = state.range(1) != 0;
    QImage image = Picture(1000, 1000);
    DeviceContext dc(image);
    dc.SelectPen(CreatePen(1, RGB(0, 0, 0)));
    dc.SelectBrush(CreateSolidBrush(RGB(0, 128, 255)));
    const std::array<QPoint, 4> box = TurnedBox(500, 500, w, h);
    const int l = 500 - w / 2, t = 500 - h / 2;
    RunAgainst(
        state,
        [&] {
            if (bArc)
                dc.ArcInBox(box, box[1], box[3]);
            else
                dc.EllipseInBox(box);
        },
        [&] {
            if (bArc)
                dc.Arc(l, t, l + w, t + h, l + w, t, l, t + h);
            else
                dc.Ellipse(l, t, l + w, t + h);
        });
}
BENCHMARK(BM_TurnedEllipse)
    ->ArgsProduct({{100, 800}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A ring of the given number of vertices zigzagging one pixel in and out
// round a circle of 350 pixels, filled, against the same ring of 100
// vertices: the cost grows with rows plus edges, not rows times edges.
std::vector<QPoint> Ring(int n)
{
    std::vector<QPoint> pts;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n, r = 350 + (i % 2 == 0 ? 1 : -1);
        pts.emplace_back(static_cast<int>(std::floor(400 + r * std::cos(t))),
                         static_cast<int>(std::floor(400 + r * std::sin(t))));
    }
    return pts;
}

void BM_PolygonVertices(benchmark::State& state)
{
    const std::vector<QPoint> many = Ring(static_cast<int>(state.range(0))), few = Ring(100);
    QImage image = Picture(800, 800);
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(CreateSolidBrush(RGB(0, 0, 255)));
    RunAgainst(
        state, [&] { dc.Polygon(many); }, [&] { dc.Polygon(few); });
}
BENCHMARK(BM_PolygonVertices)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
