#include "PointerDriver.h"

#include "GameSession.h"
#include "ObjectPosition.h"
#include "platform/engine/Engine.h"

namespace app {

engine::Vec2 PointerDriver::screenCentreOf(const engine::SceneObject& object) {
    return engine::Engine::worldToScreen(designPositionOf(object));
}

void PointerDriver::pointerTo(engine::PointerInput::Type type, engine::Vec2 screen) {
    last_ = screen;
    engine::Engine& engine = session_.engine();
    if (engine.isShutDown()) return;
    engine.input().queuePointer({type, screen});
    session_.frame(frameSeconds_);
}

void PointerDriver::press(const engine::SceneObject& object) {
    pointerTo(engine::PointerInput::Type::Down, screenCentreOf(object));
}

void PointerDriver::tap(const engine::SceneObject& object) {
    press(object);
    up();
}

void PointerDriver::drag(const engine::SceneObject& from, const engine::SceneObject& to) {
    drag(screenCentreOf(from), screenCentreOf(to));
}

void PointerDriver::drag(engine::Vec2 from, engine::Vec2 to) {
    pointerTo(engine::PointerInput::Type::Down, from);
    for (int step = 1; step <= kDragFrames; ++step)
        pointerTo(engine::PointerInput::Type::Move, from + (to - from) * (static_cast<float>(step) / kDragFrames));
    pointerTo(engine::PointerInput::Type::Up, to);
}

} // namespace app
