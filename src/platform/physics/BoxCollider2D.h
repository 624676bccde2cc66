#pragma once
#include "platform/physics/Collider2D.h"

namespace physics {

// A rectangle in the object's local space (centre offset and size, scaled and rotated with
// the object).
class BoxCollider2D : public Collider2D {
public:
    engine::Vec2 size{100, 100};

    WorldBox worldBounds() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    bool containsLocal(engine::Vec2 local) const override;
};

} // namespace physics
