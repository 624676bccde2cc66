#pragma once
#include <vector>

#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {

class Collider2D;

// A falling body: gravity, linear drag, and contacts with the static colliders of the scene
// (colliders on objects without a body). It moves its object in world space on every frame
// of game time and needs a collider of its own on the same object to touch anything.
// Each contact that begins (the body was not touching that collider the step before) is
// reported to the ContactListener components of the body's object.
class RigidBody2D : public engine::Component {
public:
    engine::Vec2 velocity;
    float drag = 0;            // share of the speed lost per second
    float gravityScale = 1;
    float bounciness = 0.4f;   // share of the speed into a surface that comes back out

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void step(float dt);
    void reportContact(Collider2D& other);

    std::vector<Collider2D*> colliders_;
    std::vector<engine::Ref<Collider2D>> touching_;
    std::vector<engine::Ref<Collider2D>> touchingNow_;
};

} // namespace physics
