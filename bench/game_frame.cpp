// The game scene at its busiest: all 24 points hold spinners (levels 1 to 24), the dropper
// runs, every spinner turns and pays. "GameFrame" is one frame (update and draw list) in
// microseconds, with the heap allocations per frame in steady state as a counter; "OneHour"
// runs an hour of game time headless at 60 frames a second and reports wall seconds, with a
// draw list every frame (drawn:1, as under a window) and without (drawn:0, as the script
// runner and the simulator run). "ScriptHour" is the same hour as `spinyard script` runs it from a
// script (sound:0 without a `sound` line, so nothing is mixed; sound:1 with one at the end).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "AllocationCounter.h"
#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"
#include "spinyard/ScriptLine.h"
#include "spinyard/ScriptRunner.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A board of 24 spinners; at tutorial step 4 the first two are both level 1, so the hand
// slides between them.
std::unique_ptr<app::GameSession> fullBoard(int tutorialStep = 0) {
    auto session = std::make_unique<app::GameSession>(app::GameSession::Options{});
    settings::StoredSettings& store = session->store();
    store.setInt("level", 24);
    store.setInt("MaxID", 24);
    store.setInt("isHelp", tutorialStep);
    for (int id = 1; id <= 24; ++id) store.setInt("Point_" + std::to_string(id), id);
    if (tutorialStep == 4) store.setInt("Point_2", 1);
    session->engine().scenes().loadNow(1);
    // Past the first payments, text textures and tweens: the steady state.
    for (int i = 0; i < 600; ++i) session->frame(kFrame);
    return session;
}

void GameFrame(benchmark::State& state) {
    auto session = fullBoard(static_cast<int>(state.range(0)));
    long frames = 0;
    const long before = bench::allocations();
    for (auto _ : state) {
        session->frame(kFrame);
        ++frames;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(frames));
    state.counters["objects"] = static_cast<double>(session->engine().liveObjectCount());
}
BENCHMARK(GameFrame)->ArgName("tutorialStep")->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void OneHour(benchmark::State& state) {
    for (auto _ : state) {
        auto session = fullBoard();
        session->engine().drawing().setListWanted(state.range(0) != 0);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60 * 60; ++i) session->frame(kFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["wall_seconds"] = seconds;
    }
}
BENCHMARK(OneHour)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

// Takes the runner's JSON lines and throws them away.
class Discard final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void ScriptHour(benchmark::State& state) {
    std::string script = "set-int level 24\nset-int MaxID 24\nset-int isHelp 0\n";
    for (int id = 1; id <= 24; ++id) script += "set-int Point_" + std::to_string(id) + " " + std::to_string(id) + "\n";
    script += "load 1\nwait 3600\n";
    if (state.range(0) != 0) script += "sound\n";
    for (auto _ : state) {
        std::istringstream scan(script);
        app::ScriptRunner::Options options;
        options.session.audio = app::scriptAsksForSound(scan) ? audio::AudioOutput::Kind::metered
                                                              : audio::AudioOutput::Kind::silent;
        Discard discard;
        std::ostream out(&discard);
        std::istringstream lines(script);
        const auto start = std::chrono::steady_clock::now();
        app::ScriptRunner(std::move(options), out).run(lines);
        state.counters["wall_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}
BENCHMARK(ScriptHour)->ArgName("sound")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
