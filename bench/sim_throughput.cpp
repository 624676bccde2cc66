// Simulated player-hours per wall second: greedy players (the dearest kind, never away) for
// one hour each, on 1 thread up to all the machine's cores, the players spread evenly.
//   player_hours_per_s   the throughput
//   scaling              throughput over the one-thread figure of the same run, per thread
// Goals: 1,000 player-hours per wall minute with all cores; at least 80 % of linear scaling.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "spinyard/sim/SimRun.h"

namespace {

double oneThreadRate = 0;

void BM_SimPlayerHours(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    sim::SimOptions options;
    options.players = jobs * 2;
    options.hours = 1;
    options.bot = "greedy";
    options.jobs = jobs;
    options.progress = false;
    double hours = 0, seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto players = sim::SimRun::play(options, nullptr);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        hours += options.players * options.hours;
        benchmark::DoNotOptimize(players);
    }
    const double rate = hours / seconds;
    if (jobs == 1) oneThreadRate = rate;
    state.counters["player_hours_per_s"] = rate;
    state.counters["player_hours_per_min"] = rate * 60;
    if (oneThreadRate > 0) state.counters["scaling"] = rate / (oneThreadRate * jobs);
}

void threadCounts(benchmark::internal::Benchmark* b) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int j = 1; j < cores; j *= 2) b->Arg(j);
    b->Arg(cores);
}

} // namespace

BENCHMARK(BM_SimPlayerHours)->Apply(threadCounts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
