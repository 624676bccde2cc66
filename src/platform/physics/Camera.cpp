#include "platform/physics/Camera.h"

#include "platform/engine/Engine.h"

namespace physics {

engine::Vec3 Camera::screenToWorld(engine::Vec2 screen) const {
    const engine::Vec2 design = engine().viewport().screenToWorld(screen);
    const engine::Vec3 eye = transform().position();
    return {design.x + eye.x, design.y + eye.y, eye.z};
}

} // namespace physics
