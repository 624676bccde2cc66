#pragma once
#include <cstdint>

#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

namespace physics {

// An axis-aligned rectangle in world space (centre and half extents).
struct WorldBox {
    engine::Vec2 centre;
    engine::Vec2 half;
};

// A 2D shape in the object's local space, scaled and moved with the object. It makes the
// object a target for the pointer, a thing ray casts find and a surface rigid bodies touch.
//
// Pointer stacking order: the HitOrderSource on the same object (a widget's depth); failing
// that, the highest one among the object's active descendants (a spinner whose picture is
// its child); failing that 0. Hits outside a ClipArea above the object (a scroll view) miss.
class Collider2D : public engine::Component, public engine::HitTarget {
public:
    engine::Vec2 offset;

    ~Collider2D() override;

    engine::SceneObject& hitObject() const override { return object(); }
    bool hits(engine::Vec2 world) const override;
    int64_t hitOrder() const override;

    // The shape's world bounds, rotation ignored (physics contacts and circles use these).
    virtual WorldBox worldBounds() const = 0;
    // A circle answers true: contacts treat it as round.
    virtual bool isRound() const { return false; }

protected:
    // Whether a point of the object's local space lies inside the shape.
    virtual bool containsLocal(engine::Vec2 local) const = 0;
    void onEnable() override;
    void onDisable() override;
    engine::Vec2 worldCentre() const;
};

} // namespace physics
