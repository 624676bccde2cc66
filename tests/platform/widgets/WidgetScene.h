#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/widgets/Sprite.h"

// Names parameterised cases after their `title`, spaces made underscores.
struct CaseTitle {
    template <class Info>
    std::string operator()(const Info& testCase) const {
        std::string n = testCase.param.title;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    }
};

// An engine to build widget scenes in, driven the way a player drives it: pointer events
// queued on the input and delivered by whole frames.
class WidgetScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Engine engine;

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }

    void pointer(engine::PointerInput::Type type, engine::Vec2 world) {
        engine.input().queuePointer({type, engine.viewport().worldToScreen(world)});
    }
    void tap(engine::Vec2 world) {
        pointer(engine::PointerInput::Type::Down, world);
        pointer(engine::PointerInput::Type::Up, world);
        frame();
    }
    // Press at `from`, move in steps to `to` (one frame each), rest there `rest` frames,
    // release there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4, int rest = 0) {
        pointer(engine::PointerInput::Type::Down, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer(engine::PointerInput::Type::Move, from + (to - from) * t);
            frame();
        }
        frame(rest);
        pointer(engine::PointerInput::Type::Up, to);
        frame();
    }

    // A sprite of `size` at `at` under `parent` (a root when null), with a box collider as large.
    engine::SceneObject& spriteAt(const std::string& name, engine::Vec2 at, int depth, engine::SceneObject* parent = nullptr,
                                  engine::Vec2 size = {100, 100}) {
        engine::SceneObject& o = parent ? parent->addChild(name) : engine.createRoot(name);
        o.transform().setLocalPosition({at.x, at.y, 0});
        auto& s = o.addComponent<widgets::Sprite>();
        s.setDepth(depth);
        s.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        o.addComponent<physics::BoxCollider2D>().size = size;
        return o;
    }

    // A picture in the engine's catalogue.
    int picture(const std::string& name, int width, int height) {
        return render::SpriteCatalogue::of(engine).add({name, width, height, 0, nullptr});
    }

    std::vector<const render::DrawCommand*> commands(render::DrawCommand::Kind kind) {
        std::vector<const render::DrawCommand*> out;
        for (const auto& c : engine.drawing().list().commands())
            if (c.kind == kind) out.push_back(&c);
        return out;
    }
};
