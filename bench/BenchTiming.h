#pragma once
// Timing an operation beside a reference over the same bytes, alternately
// in one run: the operation's time is the benchmark's, and the counter
// "x_base" its total divided by the reference's.

#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchTiming {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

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

} // namespace BenchTiming
