#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

namespace canvas_test {

// Notes the names of the objects the pointer clicks on (its own object or a child's).
class ClickLog : public engine::Component, public engine::PointerHandler {
public:
    explicit ClickLog(std::vector<std::string>& log) : log_(log) {}
    void onPointerClick(const engine::PointerEvent&) override { log_.push_back(object().name()); }

private:
    std::vector<std::string>& log_;
};

class CanvasFixture : public ::testing::Test {
protected:
    engine::SceneObject& makeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::SceneObject& o = engine.createRoot(name);
        o.addComponent<canvas::Canvas>().setSortingOrder(sortingOrder);
        o.addComponent<canvas::Rect>();
        return o;
    }

    // A child with a rectangle of `size` at `position` (centre anchors and pivot) and a plain image.
    engine::SceneObject& addPanel(engine::SceneObject& parent, const std::string& name, engine::Vec2 size,
                                  engine::Vec2 position = {}) {
        engine::SceneObject& o = parent.addChild(name);
        auto& rect = o.addComponent<canvas::Rect>();
        rect.sizeDelta = size;
        rect.anchoredPosition = position;
        o.addComponent<canvas::Image>();
        return o;
    }

    ClickLog& logClicks(engine::SceneObject& o) { return o.addComponent<ClickLog>(clicks); }

    void frame() { engine.frame(1.0f / 60); }

    void pointer(engine::PointerInput::Type type, engine::Vec2 world) {
        engine.input().queuePointer({type, engine.viewport().worldToScreen(world)});
        frame();
    }
    void tap(engine::Vec2 world) {
        pointer(engine::PointerInput::Type::Down, world);
        pointer(engine::PointerInput::Type::Up, world);
    }

    engine::Engine engine;
    std::vector<std::string> clicks;
};

} // namespace canvas_test
