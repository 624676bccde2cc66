// Building the frame's draw list from 1,000 widgets, and what that allocates.
#include <atomic>
#include <cstdlib>
#include <new>
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

#include "AllocationCounter.h"

namespace {

// A board-and-store sized scene: 20 panels of 50 widgets (sprites, labels, sliders), the last
// four panels inside a clipping scroll view, some panels rotated, scaled and faded.
void buildScene(engine::Engine& engine) {
    render::SpriteCatalogue::of(engine).add({"bench_picture", 64, 64, 0, nullptr});
    engine::SceneObject& window = engine.createRoot("window");
    window.addComponent<widgets::ScrollView>().setSize(600, 800);
    engine::SceneObject& content = window.addChild("content");
    for (int p = 0; p < 20; ++p) {
        engine::SceneObject& panel = p < 16 ? engine.createRoot("panel" + std::to_string(p))
                                            : content.addChild("panel" + std::to_string(p));
        panel.transform().setLocalPosition({static_cast<float>(p * 10 - 100), static_cast<float>(p * 20), 0});
        if (p % 3 == 0) panel.transform().setLocalRotation(15);
        if (p % 4 == 0) panel.transform().setLocalScale({0.8f, 0.8f, 1});
        for (int i = 0; i < 50; ++i) {
            engine::SceneObject& o = panel.addChild("w" + std::to_string(i));
            o.transform().setLocalPosition({static_cast<float>(i * 7), static_cast<float>(-i * 5), 0});
            widgets::Widget* w = nullptr;
            if (i % 5 < 3) {
                auto& s = o.addComponent<widgets::Sprite>();
                s.setSpriteName("bench_picture");
                s.makePixelPerfect();
                w = &s;
            } else if (i % 5 == 3) {
                auto& l = o.addComponent<widgets::Label>();
                l.setText("12.50K coins");
                w = &l;
            } else {
                auto& s = o.addComponent<widgets::Slider>();
                s.setValue(0.6f);
                w = &s;
            }
            w->setDepth((i * 37) % 11);
            if (p % 5 == 0) w->setAlpha(0.7f);
        }
    }
}

void BM_DrawList1000Widgets(benchmark::State& state) {
    engine::Engine engine;
    buildScene(engine);
    for (int i = 0; i < 3; ++i) engine.drawing().buildList();   // let the reused storage grow to fit

    const long long before = bench::allocations();
    for (auto _ : state) {
        engine.drawing().buildList();
        benchmark::DoNotOptimize(engine.drawing().list().size());
    }
    const long long allocations = bench::allocations() - before;
    state.counters["commands"] = static_cast<double>(engine.drawing().list().size());
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("building the draw list allocated in steady state");
}
BENCHMARK(BM_DrawList1000Widgets)->Unit(benchmark::kMicrosecond);

// The same with 50 sprites switched off or on before each build, as blinking lights do.
void BM_DrawList1000WidgetsBlinking(benchmark::State& state) {
    engine::Engine engine;
    buildScene(engine);
    std::vector<widgets::Sprite*> lights;
    for (const auto& root : engine.roots()) root->getComponentsInChildren(lights);
    lights.resize(std::min<std::size_t>(lights.size(), 50));
    auto blink = [&] {
        for (widgets::Sprite* s : lights) s->setEnabled(!s->enabled());
        engine.drawing().buildList();
    };
    for (int i = 0; i < 4; ++i) blink();

    const long long before = bench::allocations();
    for (auto _ : state) {
        blink();
        benchmark::DoNotOptimize(engine.drawing().list().size());
    }
    const long long allocations = bench::allocations() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("building the draw list allocated in steady state");
}
BENCHMARK(BM_DrawList1000WidgetsBlinking)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
