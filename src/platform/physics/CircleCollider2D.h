#pragma once
#include "platform/physics/Collider2D.h"

namespace physics {

// A circle in the object's local space (centre offset and radius). Under a non-uniform
// scale it becomes an ellipse for hit tests and keeps the larger axis for contacts.
class CircleCollider2D : public Collider2D {
public:
    float radius = 50;

    WorldBox worldBounds() const override;
    bool isRound() const override { return true; }
    void dumpFields(nlohmann::json& fields) const override;

protected:
    bool containsLocal(engine::Vec2 local) const override;
};

} // namespace physics
