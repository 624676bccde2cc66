#pragma once
#include <cstdint>

#include "platform/core/Vec.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    Vec2 screen;   // design-space pixels, origin top left, y down
    Vec2 world;    // design space, origin at the centre, y up
};

// Something the pointer can hit: colliders of the game toolkit, graphics of canvases.
// Registered with the engine while enabled; the topmost hit (largest hitOrder) gets the event.
class HitTarget {
public:
    virtual ~HitTarget() = default;
    virtual SceneObject& hitObject() const = 0;
    virtual bool hits(Vec2 world) const = 0;
    virtual int64_t hitOrder() const = 0;
};

// A component that places its object in the pointer's stacking order: a widget's depth,
// a canvas graphic's sorting order. Colliders ask their object for one.
class HitOrderSource {
public:
    virtual ~HitOrderSource() = default;
    virtual int64_t hitOrder() const = 0;
};

// A component that reacts to the pointer on its object (or, when its object has none, the
// nearest parent that has one). Moves arrive while the pointer is held after a press here.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerMove(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
};

} // namespace engine
