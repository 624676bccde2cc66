#pragma once
#include <string>

#include "platform/core/Vec.h"
#include "platform/engine/Component.h"

namespace physics {

// An orthographic view of the design space from its object's position, looking along +z.
// A screen point maps to the world point under it; the camera's own x and y shift the view.
class Camera : public engine::Component {
public:
    // The world point (at the camera's depth) under a design-space screen point.
    engine::Vec3 screenToWorld(engine::Vec2 screen) const;
};

} // namespace physics
