// The shell toolkit's share of a frame: laying out and drawing a canvas of N panels (an image
// with a caption each, every other caption outlined), and finding the topmost panel under the
// pointer. Time is per call; "allocations" counts heap allocations per call, which must stay 0
// for drawing once the draw list has grown to fit.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"

namespace {


// Panels in rows of ten under row objects, so the walk goes three levels deep.
void buildCanvas(engine::Engine& engine, int panels) {
    engine::SceneObject& root = engine.createRoot("shell");
    root.addComponent<canvas::Canvas>().setSortingOrder(10);
    root.addComponent<canvas::Scaler>().setReferenceResolution({1280, 720});
    root.addComponent<canvas::Rect>();
    engine::SceneObject* row = nullptr;
    for (int i = 0; i < panels; ++i) {
        if (i % 10 == 0) {
            row = &root.addChild("row");
            auto& rect = row->addComponent<canvas::Rect>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 0};
            rect.sizeDelta = {0, 60};
            rect.anchoredPosition = {0, static_cast<float>(i / 10 * 20)};
        }
        engine::SceneObject& panel = row->addChild("panel");
        auto& rect = panel.addComponent<canvas::Rect>();
        rect.placeAgainstEdge(canvas::Rect::Edge::Left, static_cast<float>(i % 10 * 120), 110);
        panel.addComponent<canvas::Image>();
        engine::SceneObject& caption = panel.addChild("Text");
        caption.addComponent<canvas::Rect>();
        auto& text = caption.addComponent<canvas::Text>();
        text.text = "继续游戏 " + std::to_string(i);
        if (i % 2 == 0) caption.addComponent<canvas::Outline>();
    }
}

void DrawCanvas(benchmark::State& state) {
    engine::Engine engine;
    buildCanvas(engine, static_cast<int>(state.range(0)));
    engine.drawing().buildList();   // grows the list to fit
    const long before = bench::allocations();
    for (auto _ : state) {
        engine.drawing().buildList();
        benchmark::DoNotOptimize(engine.drawing().list().size());
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["commands"] = static_cast<double>(engine.drawing().list().size());
}
BENCHMARK(DrawCanvas)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void TopmostUnderPointer(benchmark::State& state) {
    engine::Engine engine;
    buildCanvas(engine, static_cast<int>(state.range(0)));
    engine.drawing().buildList();
    for (auto _ : state) benchmark::DoNotOptimize(engine.pointers().topmostAt({-300, -600}));
}
BENCHMARK(TopmostUnderPointer)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();


