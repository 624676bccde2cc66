#pragma once
#include "platform/core/Vec.h"

namespace engine {
class SceneObject;
}

namespace physics {

class Collider2D;

struct RaycastHit {
    Collider2D* collider = nullptr;
    engine::SceneObject* object = nullptr;
    engine::Vec3 point;
    float distance = 0;
};

} // namespace physics
