#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Vec.h"

namespace physics {

// A rectangle in the object's local space (centre offset and size, scaled and rotated with
// the object). It makes the object a target for the pointer; its stacking order comes from a
// HitOrderSource on the same object (a widget's depth), else 0.
class BoxCollider2D : public engine::Component, public engine::HitTarget {
public:
    engine::Vec2 size{100, 100};
    engine::Vec2 offset;

    engine::SceneObject& hitObject() const override { return object(); }
    bool hits(engine::Vec2 world) const override;
    int64_t hitOrder() const override;
    void dumpFields(nlohmann::json& fields) const override;

    ~BoxCollider2D() override;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace physics
