#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"

namespace physics {

bool BoxCollider2D::containsLocal(engine::Vec2 local) const {
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

WorldBox BoxCollider2D::worldBounds() const {
    const engine::Vec3 scale = transform().lossyScale();
    return {worldCentre(), {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2}};
}

void BoxCollider2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["size"] = {size.x, size.y};
}

} // namespace physics
