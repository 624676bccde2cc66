// Simulated player-hours per wall minute for each built-in bot, on one thread and on all the
// machine's cores: a bot that plays all the time costs a frame per 1/60 s of its life, one
// away most of the day little more than its visits.
//   player_hours_per_min   the throughput
//   scaling                throughput over the one-thread figure of the same bot, per thread
// Run: build/default/bench/bench_sim_throughput (--benchmark_filter=sim/greedy/ for one bot).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "spinyard/sim/BotCatalogue.h"
#include "spinyard/sim/SimRun.h"

namespace {

std::vector<double> oneThreadRate;

int cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void simPlayerHours(benchmark::State& state, std::size_t bot) {
    const auto& bots = sim::BotCatalogue::builtIn().all();
    const int jobs = static_cast<int>(state.range(0));
    sim::SimOptions options;
    options.players = jobs * 2;
    options.hours = 1;
    options.bot = bots[bot].name;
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
    const double rate = hours / seconds * 60;
    oneThreadRate.resize(bots.size());
    if (jobs == 1) oneThreadRate[bot] = rate;
    state.counters["player_hours_per_min"] = rate;
    if (jobs > 1 && oneThreadRate[bot] > 0) state.counters["scaling"] = rate / (oneThreadRate[bot] * jobs);
}

} // namespace

// One benchmark per bot, "sim/NAME/1" and "sim/NAME/CORES".
int main(int argc, char** argv) {
    const auto& bots = sim::BotCatalogue::builtIn().all();
    for (std::size_t bot = 0; bot < bots.size(); ++bot) {
        auto* b = benchmark::RegisterBenchmark(("sim/" + bots[bot].name).c_str(), simPlayerHours, bot);
        b->Arg(1);
        if (cores() > 1) b->Arg(cores());
        b->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
