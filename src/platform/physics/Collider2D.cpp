#include "platform/physics/Collider2D.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/physics/ClipArea.h"

namespace physics {
namespace {

std::optional<int64_t> ownOrder(const engine::SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* source = dynamic_cast<const engine::HitOrderSource*>(c.get())) return source->hitOrder();
    return std::nullopt;
}

std::optional<int64_t> highestBelow(const engine::SceneObject& object) {
    std::optional<int64_t> best;
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        std::optional<int64_t> here = ownOrder(*child);
        if (auto below = highestBelow(*child); below && (!here || *below > *here)) here = below;
        if (here && (!best || *here > *best)) best = here;
    }
    return best;
}

} // namespace

Collider2D::~Collider2D() {
    // The engine outlives every object it owns, so it can always be told.
    if (isAttached()) engine().pointers().removeHitTarget(*this);
}

void Collider2D::onEnable() { engine().pointers().addHitTarget(*this); }
void Collider2D::onDisable() { engine().pointers().removeHitTarget(*this); }

bool Collider2D::hits(engine::Vec2 world) const {
    const engine::Vec3 local = transform().inverseTransformPoint({world.x, world.y, transform().position().z});
    if (!containsLocal({local.x - offset.x, local.y - offset.y})) return false;
    for (const engine::SceneObject* o = object().parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* clip = dynamic_cast<const ClipArea*>(c.get());
                clip && c->isActiveAndEnabled() && !clip->clipContains(world))
                return false;
    return true;
}

int64_t Collider2D::hitOrder() const {
    if (auto own = ownOrder(object())) return *own;
    if (auto below = highestBelow(object())) return *below;
    return 0;
}

engine::Vec2 Collider2D::worldCentre() const { return transform().transformPoint({offset.x, offset.y, 0}).xy(); }

} // namespace physics
