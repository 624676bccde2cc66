#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace physics {

BoxCollider2D::~BoxCollider2D() {
    // The engine outlives every object it owns, so it can always be told.
    if (isAttached()) engine().removeHitTarget(*this);
}

void BoxCollider2D::onEnable() { engine().addHitTarget(*this); }
void BoxCollider2D::onDisable() { engine().removeHitTarget(*this); }

bool BoxCollider2D::hits(engine::Vec2 world) const {
    const engine::Vec3 local = transform().inverseTransformPoint({world.x, world.y, transform().position().z});
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

int64_t BoxCollider2D::hitOrder() const {
    for (const auto& c : object().components())
        if (auto* source = dynamic_cast<const engine::HitOrderSource*>(c.get())) return source->hitOrder();
    return 0;
}

void BoxCollider2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["size"] = {size.x, size.y};
}

} // namespace physics
