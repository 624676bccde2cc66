#pragma once
#include "platform/core/Vec.h"

namespace physics {

// A component that limits where the objects below it can be hit: a scroll view hides the
// rows scrolled out of its window, and they must not take taps either.
class ClipArea {
public:
    virtual ~ClipArea() = default;
    virtual bool clipContains(engine::Vec2 world) const = 0;
};

} // namespace physics
