#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas/Layout.h"
#include "platform/canvas/Element.h"
#include "platform/engine/DrawSource.h"

namespace engine {
class SceneObject;
}

namespace canvas {

// A screen-covering layer of the shell toolkit. Everything below its object is laid out by
// Rects against the whole design space (scaled by a Scaler on the same object) and drawn
// depth-first in hierarchy order, so later siblings draw over earlier ones. A Canvas below
// another canvas's object is a layer of its own: the outer one skips its subtree.
//
// Stacking against the game toolkit and other canvases:
//   draw layer = kDrawLayerBase + sortingOrder        (DrawSource layers ascend)
//   hit order  = kHitOrderBase
//              + (sortingOrder - kMinSortingOrder) << kSortingOrderShift
//              + (when the canvas joined its layer, modulo 2^kEnableRankBits) << kObjectBits
//              + the object's position in the canvas's hierarchy walk (0 for the canvas object)
// Sorting orders are clamped to kMinSortingOrder..kMaxSortingOrder, so every canvas draws and
// takes the pointer above any source whose draw layer is below kDrawLayerBase + kMinSortingOrder
// and any hit target whose order is below kHitOrderBase (the game toolkit stays under both).
// A higher sorting order is above a lower one. Of canvases with the same order, the one enabled
// (or given its order) last is on top, for drawing (the engine keeps equal layers in the order
// they were added) and for the pointer alike. Within a canvas a child is above its parent and a
// later sibling's subtree above an earlier one's.
class Canvas : public Element, public engine::DrawSource {
public:
    static constexpr int kMinSortingOrder = -32768;
    static constexpr int kMaxSortingOrder = 32767;
    static constexpr int kDrawLayerBase = 1 << 20;
    static constexpr int64_t kHitOrderBase = int64_t{1} << 48;
    static constexpr int kObjectBits = 24;
    static constexpr int kEnableRankBits = 22;
    static constexpr int kSortingOrderShift = kObjectBits + kEnableRankBits;

    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Design units per canvas unit: the Scaler's factor when the object has an enabled one, else 1.
    float scaleFactor() const;
    // The canvas object's own rectangle: the whole design space, in canvas units.
    Layout rootLayout() const;

    // The canvas that draws `object`: the nearest Canvas on it or above it, or nullptr.
    static Canvas* of(const engine::SceneObject& object);
    // Where `object` sits now, worked out from the Rects between it and its canvas (given in
    // `canvas` when asked); nothing when no canvas is above it. An object without a Rect takes
    // its parent's rectangle.
    static std::optional<Layout> layoutOf(const engine::SceneObject& object, const Canvas** canvas = nullptr);
    // The pointer stacking order of `object` (see above); 0 when no canvas is above it.
    static int64_t hitOrderOf(const engine::SceneObject& object);

    Kind elementKind() const override { return Kind::Canvas; }
    int drawLayer() const override { return kDrawLayerBase + sortingOrder_; }
    void appendDraw(render::DrawList& list) override;
    void layOut() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void addToEngine();
    void walk(render::DrawList* list);
    void drawObject(engine::SceneObject& object, const Layout& parent, bool parentUnchanged, render::DrawList* list) const;
    bool ancestorsUnchanged();

    // The transforms above the canvas object at the last pass, nearest first.
    struct AncestorTransform {
        const engine::SceneObject* object;
        engine::Vec3 localPosition, localEuler, localScale;
    };
    std::vector<AncestorTransform> ancestors_;
    uint64_t pass_ = 0;

    int sortingOrder_ = 0;
    bool registered_ = false;
    int64_t enableRank_ = 0;
};

} // namespace canvas
