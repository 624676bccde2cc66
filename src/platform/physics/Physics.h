#pragma once
#include <optional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Engine;
}

namespace physics {

class Camera;
class Collider2D;

// Queries over the colliders of the running scene.
class Physics {
public:
    // Gravity for rigid bodies, in design units per second squared (the design space is
    // 1280 units tall, so a cube dropped from the top reaches the bottom in about a second).
    static constexpr engine::Vec2 kGravity{0, -2500};

    // The nearest collider on the ray from `camera` through a screen point, up to
    // `maxDistance` along the view (colliders between the camera's depth and that far).
    // Inactive objects and disabled colliders are not hit; ties go to the topmost.
    static std::optional<RaycastHit> raycast(const Camera& camera, engine::Vec2 screen, float maxDistance);

    // Every enabled camera on an active object, in hierarchy order.
    static void camerasInUse(engine::Engine& engine, std::vector<Camera*>& out);
    // Every enabled collider on an active object, in hierarchy order.
    static void activeColliders(engine::Engine& engine, std::vector<Collider2D*>& out);
};

} // namespace physics
