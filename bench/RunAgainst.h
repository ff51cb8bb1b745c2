#pragma once
// Times an operation and its reference alternately, round by round, so both
// meet the same machine load: the operation's time is the benchmark's
// (manual time) and the ratio of the two totals its counter "x_base". tidy
// runs untimed after each round. BenchTiming's clock serves benchmarks that
// time more than one reference themselves.

#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchTiming {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

} // namespace BenchTiming

template <typename Op, typename Base, typename Tidy>
void RunAgainst(benchmark::State& state, Op op, Base base, Tidy tidy)
{
    using BenchTiming::Clock;
    using BenchTiming::Seconds;
    double opTotal = 0, baseTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        base();
        const auto t2 = Clock::now();
        tidy();
        state.SetIterationTime(Seconds(t0, t1));
        opTotal += Seconds(t0, t1);
        baseTotal += Seconds(t1, t2);
    }
    state.counters["x_base"] = opTotal / baseTotal;
}

template <typename Op, typename Base>
void RunAgainst(benchmark::State& state, Op op, Base base)
{
    RunAgainst(state, op, base, [] {});
}
