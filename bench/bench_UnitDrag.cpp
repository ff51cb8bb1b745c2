// Speed of Unit's drag previews and canvas repaint on the real main window
// (offscreen), each beside a copy of the 800 x 800 canvas picture measured
// in the same run: the counter "x_base" is the operation's time divided by
// that of the copy.
//
// BM_DragStep/1000/-1: one move step of a move drag with 1,000 selected
// shapes of the seven classes in turn: every shape's previous preview taken
// away and its new one drawn in the reversible mode, and the status text.
// Target: at most 16 ms a step. BM_DragStep/1000/k: the same with shapes of
// class k alone.
// BM_RotateStep/1000/k: one step of a rotate drag of the same selection
// about the canvas centre, timed against a move step of the same drawing
// in a second window ("x_base" is rotate over move). Target: at most 16 ms
// and 1.3x the move step.
// BM_Repaint/N: the full repaint of a drawing of N such shapes (grid dots,
// every shape). Target: linear in N; the counter "us_per_shape" stays flat.
// BM_TurnedRepaint/1000/k: the repaint of a drawing whose shapes have all
// been turned by 30 degrees and committed, against the repaint of the same
// drawing before the turn ("x_base"). Target: within 1.3x.
// BM_RepaintWidePen/W: the full repaint of the seven classes, one of each
// across most of the canvas, all with a pen W pixels wide, as a geometry
// file may give them (past the widest figure pen they draw at that bound).
// Target: a few milliseconds, whatever W.
// BM_RepaintWideZigzag/W: the full repaint of one polygon of 10,000
// vertices zigzagging across the canvas with a pen W pixels wide, the
// record that costs most per vertex. Target: within a few times the 1-pixel
// pen's time, whatever W.
#include "bench/RunAgainst.h"
#include "platform/gdi/DeviceContext.h"
#include "unit/DragTools.h"
#include "unit/frmMain.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kCanvas = 800;

// Shape i of a drawing spread over the canvas: of class nKind (0 point, 1
// segment, 2 polyline, 3 rectangle, 4 ellipse, 5 arc, 6 polygon), or of the
// classes in turn when nKind is -1; 20 to 120 pixels across, filled shapes
// hollow, solid or hatched in turn.
std::unique_ptr<cShape> MixedShape(const UnitGlobals& g, int i, int nKind, bool bSelected)
{
    const int x = 40 + (i * 97) % (kCanvas - 200);
    const int y = 40 + (i * 61) % (kCanvas - 200);
    const int w = 20 + (i * 13) % 100;
    const int h = 20 + (i * 29) % 100;
    const int fill = i % 3;
    const QString name = QStringLiteral("σ%1").arg(i + 1);
    switch (nKind < 0 ? i % 7 : nKind) {
    case 0: {
        auto s = std::make_unique<cPoint>(g);
        s->Create(x, y, 1, 0, bSelected, name);
        return s;
    }
    case 1: {
        auto s = std::make_unique<cLine>(g);
        s->Create(x, y, x + w, y + h, 1, 0, bSelected, name);
        return s;
    }
    case 2: {
        const std::array<int32_t, 4> xs{x, x + w, x + w / 2, x + w};
        const std::array<int32_t, 4> ys{y, y, y + h, y + h};
        auto s = std::make_unique<cPolyline>(g);
        s->Create(xs, ys, 3, 1, 0, bSelected, name);
        return s;
    }
    case 3: {
        auto s = std::make_unique<cRectangle>(g);
        s->Create(x, y, w, h, 1, 0, fill, 0x808080, bSelected, name);
        return s;
    }
    case 4: {
        auto s = std::make_unique<cEllipse>(g);
        s->Create(x + w / 2, y + h / 2, w, h, 1, 0, fill, 0x808080, bSelected, name);
        return s;
    }
    case 5: {
        auto s = std::make_unique<cArc>(g);
        s->Create(x + w / 2, y + w / 2, w, w, x + w, y + w / 2, x + w / 2, y, 1, 0, bSelected, name);
        return s;
    }
    default: {
        const std::array<int32_t, 5> xs{x, x + w, x + w, x + w / 2, x};
        const std::array<int32_t, 5> ys{y, y, y + h, y + h + 10, y + h};
        auto s = std::make_unique<cPolygon>(g);
        s->Create(xs, ys, 4, 1, 0, fill, 0x808080, bSelected, name);
        return s;
    }
    }
}

// The main window as the start-up builds it, with an 800 x 800 canvas
// holding n shapes.
std::unique_ptr<frmMain> Window(int n, int nKind, bool bSelected)
{
    auto form = std::make_unique<frmMain>();
    form->InitPalette();
    form->InitGlobals();
    form->Form_Load();
    form->G.CanvasSizeX = kCanvas;
    form->G.CanvasSizeY = kCanvas;
    for (int i = 0; i < n; ++i)
        form->G.Shapes.push_back(MixedShape(form->G, i, nKind, bSelected));
    form->RepaintCanvas();
    return form;
}

// The reference: a copy of the canvas picture's bytes.
struct PictureCopy {
    explicit PictureCopy(const QImage& picture)
        : source(picture)
        , target(static_cast<size_t>(picture.sizeInBytes()))
    {
    }
    void operator()()
    {
        std::memcpy(target.data(), source.constBits(), target.size());
        benchmark::DoNotOptimize(target.data());
    }
    const QImage& source;
    std::vector<uchar> target;
};

// A move step of a move drag about the canvas centre, the pointer going
// round a small circuit so no two steps in a row are alike.
struct MoveSteps {
    explicit MoveSteps(frmMain& form)
        : form(form)
    {
        UnitGlobals& g = form.G;
        g.CurrentTool = 10;
        g.StartX = kCanvas / 2;
        g.StartY = kCanvas / 2;
        g.ParamX = 0;
        g.ParamY = 0;
    }
    void operator()()
    {
        UnitGlobals& g = form.G;
        ++step;
        g.PointerX = g.StartX + (step % 40) * 3;
        g.PointerY = g.StartY - (step % 25) * 2;
        TranslateMouseMove(form);
    }
    frmMain& form;
    int step = 0;
};

// A rotate step about the canvas centre: the angle goes 0 to 48 degrees in
// steps of 2, as the pointer goes up.
struct RotateSteps {
    explicit RotateSteps(frmMain& form)
        : form(form)
    {
        UnitGlobals& g = form.G;
        g.CurrentTool = 11;
        g.StartX = kCanvas / 2;
        g.StartY = kCanvas / 2;
        RotateMouseDown(form);
    }
    void operator()()
    {
        UnitGlobals& g = form.G;
        ++step;
        g.PointerX = g.StartX;
        g.PointerY = g.StartY - (step % 25) * 2;
        RotateMouseMove(form);
    }
    frmMain& form;
    int step = 0;
};

void BM_DragStep(benchmark::State& state)
{
    auto form = Window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    RunAgainst(state, MoveSteps(*form), PictureCopy(form->picCanvas->Image));
}
// The mixed drawing, then each class alone, which shows where the time goes.
BENCHMARK(BM_DragStep)
    ->ArgsProduct({{1000}, {-1, 0, 1, 2, 3, 4, 5, 6}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RotateStep(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), kind = static_cast<int>(state.range(1));
    auto rotating = Window(n, kind, true), moving = Window(n, kind, true);
    RunAgainst(state, RotateSteps(*rotating), MoveSteps(*moving));
}
BENCHMARK(BM_RotateStep)->ArgsProduct({{1000}, {-1, 1, 2, 3, 4, 5, 6}})->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto form = Window(n, -1, false);
    PictureCopy copy(form->picCanvas->Image);
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    RunAgainst(
        state,
        [&] {
            const auto t0 = Clock::now();
            form->RepaintCanvas();
            seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        },
        copy);
    if (state.iterations() > 0)
        state.counters["us_per_shape"] = 1e6 * seconds / static_cast<double>(state.iterations()) / n;
}
BENCHMARK(BM_Repaint)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RepaintWidePen(benchmark::State& state)
{
    const int32_t width = static_cast<int32_t>(state.range(0));
    auto form = Window(0, -1, false);
    const UnitGlobals& g = form->G;
    const std::array<int32_t, 5> xs{100, 700, 650, 400, 120};
    const std::array<int32_t, 5> ys{100, 150, 700, 600, 650};
    auto& shapes = form->G.Shapes;
    auto add = [&](auto shape, ShapeResult made) {
        if (made != ShapeResult::Ok)
            state.SkipWithError("a shape could not be made");
        shapes.push_back(std::move(shape));
    };
    auto point = std::make_unique<cPoint>(g);
    auto made = point->Create(400, 400, width, 0xFF, false, QString());
    add(std::move(point), made);
    auto line = std::make_unique<cLine>(g);
    made = line->Create(50, 60, 750, 740, width, 0xFF00, false, QString());
    add(std::move(line), made);
    auto polyline = std::make_unique<cPolyline>(g);
    made = polyline->Create(xs, ys, 4, width, 0xFF0000, false, QString());
    add(std::move(polyline), made);
    auto rectangle = std::make_unique<cRectangle>(g);
    made = rectangle->Create(80, 80, 640, 640, width, 0x808080, 2, 0xFF, false, QString());
    add(std::move(rectangle), made);
    auto ellipse = std::make_unique<cEllipse>(g);
    made = ellipse->Create(400, 400, 700, 500, width, 0xFF00FF, 1, 0xFF00, false, QString());
    add(std::move(ellipse), made);
    auto arc = std::make_unique<cArc>(g);
    made = arc->Create(400, 400, 600, 600, 700, 400, 400, 100, width, 0xFFFF, false, QString());
    add(std::move(arc), made);
    auto polygon = std::make_unique<cPolygon>(g);
    made = polygon->Create(xs, ys, 4, width, 0, 7, 0x00FFFF, false, QString());
    add(std::move(polygon), made);
    form->RepaintCanvas();
    PictureCopy copy(form->picCanvas->Image);
    RunAgainst(state, [&] { form->RepaintCanvas(); }, copy);
}
BENCHMARK(BM_RepaintWidePen)->Arg(6)->Arg(64)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RepaintWideZigzag(benchmark::State& state)
{
    const int32_t width = static_cast<int32_t>(state.range(0));
    auto form = Window(0, -1, false);
    std::vector<int32_t> xs, ys;
    for (int i = 0; i < 10000; ++i) {
        xs.push_back(i % 2 ? 790 : 10);
        ys.push_back(10 + (i * 7) % 780);
    }
    auto polygon = std::make_unique<cPolygon>(form->G);
    if (polygon->Create(xs, ys, 9999, width, 0, 1, 0x00FFFF, false, QString()) != ShapeResult::Ok)
        state.SkipWithError("the polygon could not be made");
    form->G.Shapes.push_back(std::move(polygon));
    PictureCopy copy(form->picCanvas->Image);
    RunAgainst(state, [&] { form->RepaintCanvas(); }, copy);
}
BENCHMARK(BM_RepaintWideZigzag)->Arg(1)->Arg(64)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TurnedRepaint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), kind = static_cast<int>(state.range(1));
    auto turned = Window(n, kind, false), upright = Window(n, kind, false);
    // Turned by 30 degrees about the canvas centre and committed, as the
    // rotate dialog does it.
    QImage scratch(kCanvas, kCanvas, QImage::Format_RGB32);
    DeviceContext hdc(scratch);
    for (const std::unique_ptr<cShape>& shape : turned->G.Shapes) {
        shape->Rotate(hdc, kCanvas / 2, kCanvas / 2, 30 * 3.14159265359 / 180, R2_NOT);
        shape->Reset();
    }
    turned->RepaintCanvas();
    RunAgainst(
        state, [&] { turned->RepaintCanvas(); }, [&] { upright->RepaintCanvas(); });
}
BENCHMARK(BM_TurnedRepaint)->ArgsProduct({{1000}, {-1, 1, 2, 3, 4, 5, 6}})->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    // The window is never shown; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
