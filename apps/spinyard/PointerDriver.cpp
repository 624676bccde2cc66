#include "PointerDriver.h"

#include "ObjectPosition.h"
#include "platform/engine/Engine.h"

namespace app {

engine::Vec2 PointerDriver::screenCentreOf(const engine::SceneObject& object) {
    return engine_.viewport().worldToScreen(designPositionOf(object));
}

void PointerDriver::pointerTo(engine::PointerInput::Type type, engine::Vec2 screen) {
    last_ = screen;
    if (engine_.isShutDown()) return;
    engine_.input().queuePointer({type, screen});
    runFrame_();
}

void PointerDriver::press(const engine::SceneObject& object) {
    pointerTo(engine::PointerInput::Type::Down, screenCentreOf(object));
}

void PointerDriver::tap(const engine::SceneObject& object) {
    press(object);
    up();
}

void PointerDriver::drag(const engine::SceneObject& from, const engine::SceneObject& to, Lift lift) {
    drag(screenCentreOf(from), screenCentreOf(to), lift);
}

void PointerDriver::drag(engine::Vec2 from, engine::Vec2 to, Lift lift) {
    pointerTo(engine::PointerInput::Type::Down, from);
    for (int step = 1; step <= kDragFrames; ++step)
        pointerTo(engine::PointerInput::Type::Move, from + (to - from) * (static_cast<float>(step) / kDragFrames));
    if (lift == Lift::AtRest)
        for (int frame = 0; frame < kRestFrames; ++frame) runFrame_();
    pointerTo(engine::PointerInput::Type::Up, to);
}

} // namespace app
