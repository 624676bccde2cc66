#include "platform/physics/RigidBody2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"

namespace physics {
namespace {

// Steps short enough that a fast body cannot pass through a thin floor.
constexpr float kMaxStep = 1.0f / 120.0f;
// A body this close to a surface still touches it (resting bodies stay in one contact).
constexpr float kTouchSlack = 0.5f;
// Below this speed into a surface a bounce comes to rest instead of jittering.
constexpr float kRestSpeed = 40;

struct Contact {
    engine::Vec2 normal;   // from the other shape towards the body
    float depth = 0;       // overlap; negative: a gap
};

float dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

Contact boxes(const WorldBox& body, const WorldBox& other) {
    const engine::Vec2 d = body.centre - other.centre;
    const float px = body.half.x + other.half.x - std::abs(d.x);
    const float py = body.half.y + other.half.y - std::abs(d.y);
    // The shallower axis separates them; a gap on either axis shows as a negative depth.
    if (px < py) return {{d.x < 0 ? -1.0f : 1.0f, 0}, px};
    return {{0, d.y < 0 ? -1.0f : 1.0f}, py};
}

// `round` is a circle of radius round.half.x; the normal points away from `box`.
Contact circleAndBox(const WorldBox& round, const WorldBox& box) {
    const engine::Vec2 c = round.centre;
    const engine::Vec2 closest{std::clamp(c.x, box.centre.x - box.half.x, box.centre.x + box.half.x),
                               std::clamp(c.y, box.centre.y - box.half.y, box.centre.y + box.half.y)};
    const engine::Vec2 d = c - closest;
    const float distance = d.length();
    if (distance == 0) return boxes(round, box);   // centre inside the box
    return {d * (1 / distance), round.half.x - distance};
}

Contact contactOf(const Collider2D& body, const Collider2D& other) {
    const WorldBox a = body.worldBounds();
    const WorldBox b = other.worldBounds();
    if (body.isRound() && other.isRound()) {
        const engine::Vec2 d = a.centre - b.centre;
        const float distance = d.length();
        const engine::Vec2 n = distance == 0 ? engine::Vec2{0, 1} : d * (1 / distance);
        return {n, a.half.x + b.half.x - distance};
    }
    if (body.isRound()) return circleAndBox(a, b);
    if (other.isRound()) {
        Contact c = circleAndBox(b, a);
        c.normal = c.normal * -1;
        return c;
    }
    return boxes(a, b);
}

} // namespace

void RigidBody2D::onEnable() { touching_.clear(); }

void RigidBody2D::onFrame() {
    float dt = engine().time().deltaTime();
    if (dt <= 0) return;
    // The scene's colliders once per frame: objects are only destroyed between frames, and
    // one hidden meanwhile is skipped by its active check below.
    Physics::activeColliders(engine(), colliders_);
    while (dt > 0) {
        const float h = std::min(dt, kMaxStep);
        step(h);
        dt -= h;
        if (!isActiveAndEnabled()) return;   // a listener may have hidden the body
    }
}

void RigidBody2D::step(float dt) {
    velocity = velocity + Physics::kGravity * (gravityScale * dt);
    velocity = velocity * std::max(0.0f, 1 - drag * dt);
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});

    Collider2D* own = object().getComponent<Collider2D>();
    if (!own || !own->isActiveAndEnabled()) return;
    touchingNow_.clear();
    for (Collider2D* other : colliders_) {
        const engine::SceneObject& o = other->object();
        if (!other->isActiveAndEnabled() || o.isUnder(object()) || o.getComponent<RigidBody2D>()) continue;
        const Contact c = contactOf(*own, *other);
        if (c.depth <= -kTouchSlack) continue;
        if (c.depth > 0) {
            p = transform().position();
            transform().setPosition({p.x + c.normal.x * c.depth, p.y + c.normal.y * c.depth, p.z});
            const float into = dot(velocity, c.normal);
            if (into < 0) {
                const float out = -into * bounciness;
                velocity = velocity + c.normal * (-into + (out < kRestSpeed ? 0 : out));
            }
        }
        touchingNow_.emplace_back(other);
    }
    for (const auto& now : touchingNow_) {
        const bool before = std::any_of(touching_.begin(), touching_.end(), [&](const auto& t) { return t == now; });
        if (!before && now) reportContact(*now.get());
    }
    touching_.swap(touchingNow_);
}

void RigidBody2D::reportContact(Collider2D& other) {
    for (std::size_t i = 0; i < object().components().size(); ++i) {
        engine::Component& c = *object().components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&c);
        if (!listener || !c.isActiveAndEnabled()) continue;
        engine::guarded(c, "onContact", [&] { listener->onContact(other); });
    }
}

void RigidBody2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["velocity"] = {velocity.x, velocity.y};
    fields["drag"] = drag;
}

} // namespace physics
