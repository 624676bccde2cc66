#pragma once
#include <cmath>

#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"

namespace canvas {

// Where a rectangle of a canvas sits: its own frame (origin at its pivot in design space,
// design units per local unit on each axis) and its corners in local units about the pivot.
// Children are laid out in their parent's local units; the frame carries the canvas scale and
// the objects' local scales down to them.
struct Layout {
    engine::Vec2 origin;
    engine::Vec2 scale{1, 1};
    engine::Vec2 min, max;

    engine::Vec2 size() const { return max - min; }
    engine::Vec2 toDesign(engine::Vec2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
    // Centre and size in design space (a mirrored scale still gives a positive size).
    render::Box box() const {
        const engine::Vec2 a = toDesign(min), b = toDesign(max);
        return {(a.x + b.x) / 2, (a.y + b.y) / 2, std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    bool contains(engine::Vec2 design) const {
        const render::Box b = box();
        return std::abs(design.x - b.x) <= b.width / 2 && std::abs(design.y - b.y) <= b.height / 2;
    }
};

} // namespace canvas
