// Speed of the drawing layer's bulk operations, each beside the plain memory
// operation over the same bytes measured in the same run: the counter
// "x_base" is the operation's time divided by that of memset (fills) or
// memcpy (transfers). Targets: open fills within 10x, the serpentine within
// 40x, transfers and mirrors within 2x.
#include "platform/gdi/DeviceContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Times op and base alternately; op's time is the benchmark's, the ratio a counter.
template <typename Op, typename Base>
void RunAgainst(benchmark::State& state, Op op, Base base)
{
    double opTotal = 0, baseTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        base();
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        opTotal += Seconds(t0, t1);
        baseTotal += Seconds(t1, t2);
    }
    state.counters["x_base"] = opTotal / baseTotal;
}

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

} // namespace

BENCHMARK_MAIN();
