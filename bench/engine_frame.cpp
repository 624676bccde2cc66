// The cost of one engine frame over a scene of 1,000 objects with a component each, per
// object, and how many heap allocations a steady frame makes (it must make none).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

#include "AllocationCounter.h"

namespace {

constexpr int kObjects = 1000;
constexpr float kStep = 1.0f / 60.0f;

// Much what a spinner does each frame: turn, gather time, pay now and then.
class Turner : public engine::Component {
public:
    long long payouts = 0;

protected:
    void onFrame() override {
        const float dt = engine().time().deltaTime();
        transform().setLocalRotation(transform().localRotation() + 90 * dt);
        gathered_ += dt;
        if (gathered_ > 3) {
            gathered_ -= 3;
            ++payouts;
        }
    }

private:
    float gathered_ = 0;
};

// A turner that also keeps a timed sequence going and re-arms a delayed call, as the
// game's dropper, hand and boost timers do.
class BusyTurner : public Turner {
public:
    void Refresh() {
        ++refreshes;
        callLater(0.25f, &BusyTurner::Refresh);
    }
    long long refreshes = 0;
    long long pulses = 0;

protected:
    void onStart() override {
        startSequence("Pulse", pulse());
        callLater(0.25f, &BusyTurner::Refresh);
    }

private:
    engine::Routine pulse() {
        for (;;) {
            ++pulses;
            co_await engine::gameSeconds(0.1f);
            co_await engine::nextFrame();
            co_await engine::endOfFrame();
        }
    }
};

// Ten rows of a hundred, under one board: depth-first order over a real tree.
template <class C>
void buildScene(engine::Engine& engine) {
    engine::Engine::Construction building(engine);
    auto& board = engine.createRoot("Board");
    for (int row = 0; row < kObjects / 100; ++row) {
        auto& line = board.addChild("Row");
        for (int i = 0; i < 100; ++i) line.addChild("Spinner").addComponent<C>();
    }
}

template <class C>
void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    buildScene<C>(engine);
    // Steady state: every start has run and every buffer has grown to fit.
    for (int i = 0; i < 120; ++i) engine.frame(kStep);

    const long long allocationsBefore = bench::allocations();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) engine.frame(kStep);
    const auto ended = std::chrono::steady_clock::now();
    const long long allocations = bench::allocations() - allocationsBefore;

    const auto frames = static_cast<double>(state.iterations());
    const double ns = std::chrono::duration<double, std::nano>(ended - began).count();
    state.counters["ns_per_object"] = ns / frames / kObjects;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}

BENCHMARK_TEMPLATE(BM_EngineFrame, Turner)->Name("EngineFrame/OnFrameOnly");
BENCHMARK_TEMPLATE(BM_EngineFrame, BusyTurner)->Name("EngineFrame/WithSequencesAndDelayedCalls");

} // namespace

BENCHMARK_MAIN();
