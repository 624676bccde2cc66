#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"

namespace physics {

bool CircleCollider2D::containsLocal(engine::Vec2 local) const {
    return local.x * local.x + local.y * local.y <= radius * radius;
}

WorldBox CircleCollider2D::worldBounds() const {
    const engine::Vec3 scale = transform().lossyScale();
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return {worldCentre(), {r, r}};
}

void CircleCollider2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["radius"] = radius;
}

} // namespace physics
