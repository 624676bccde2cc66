#pragma once
#include "platform/canvas/Element.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/PlacementCache.h"
#include "platform/core/Vec.h"
#include "platform/engine/PointerTarget.h"

namespace canvas {

// The rectangle of a canvas object, placed against its parent's rectangle. Anchors are
// fractions of the parent (0,0 its lower left, 1,1 its upper right); the two anchor points
// stretch the rectangle with the parent and sizeDelta adds to that stretch. The pivot (a
// fraction of the rectangle itself) sits at the anchors' reference point (the anchor box
// read at the pivot) moved by anchoredPosition. Units are the canvas's; y is up. On the
// canvas's own object the rectangle is the whole screen and these values are not read.
//
// The layout runs each frame as the canvas draws and moves the object's transform to the
// rectangle's centre; designBox() and size() work it out at once.
class Rect : public Element, public engine::HitOrderSource {
public:
    enum class Edge { Left, Right, Top, Bottom };

    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 sizeDelta{100, 100};
    engine::Vec2 anchoredPosition;

    // The rectangle's size in canvas units.
    engine::Vec2 size() const;
    // Sets the size, keeping the anchors (sizeDelta takes up what the anchors do not stretch).
    void setSize(engine::Vec2 size);
    // Pins the rectangle to one edge of its parent, `inset` from it, `size` across that edge,
    // leaving the other axis as it is.
    void placeAgainstEdge(Edge edge, float inset, float size);
    // Centre and size on screen, in design space.
    render::Box designBox() const;

    // This rectangle inside its parent's layout, with the object's local scale.
    Layout place(const Layout& parent) const;

    Kind elementKind() const override { return Kind::Rect; }
    int64_t hitOrder() const override;
    void dumpFields(nlohmann::json& fields) const override;

    // The canvas's pass keeps its last placement of this object here.
    PlacementCache& placementCache() const { return placement_; }

private:
    mutable PlacementCache placement_;
    engine::Vec2 parentSize() const;
};

} // namespace canvas
