#pragma once
#include <cstdint>
#include <cstring>

#include "platform/canvas/Layout.h"
#include "platform/core/Vec.h"

namespace engine {
class SceneObject;
}

namespace canvas {

class Canvas;

// What placing one canvas object read in its canvas's last pass and what it left there. The
// layout and the transform's placement are worked out from these values alone, so when they
// are the same bit for bit in the next pass (and the parent's placement is unchanged too) the
// result is the one kept here, and the walk up the transform chain is saved.
class PlacementCache {
public:
    // Everything that placing an object, and the placements of its children, depend on.
    struct Inputs {
        const engine::SceneObject* parentObject = nullptr;
        Layout parentLayout;
        engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        engine::Vec3 localPosition, localEuler, localScale;
        float unused = 0;  // fills the last word, so every compared byte is a value's
    };

    // True when pass `pass` of `canvas` follows the one that filled the cache with `inputs`.
    bool holds(const Canvas& canvas, uint64_t pass, const Inputs& inputs) const {
        return canvas_ == &canvas && pass_ + 1 == pass && std::memcmp(&inputs_, &inputs, sizeof inputs) == 0;
    }
    void keep(const Canvas& canvas, uint64_t pass, const Inputs& inputs, const Layout& layout) {
        canvas_ = &canvas;
        pass_ = pass;
        inputs_ = inputs;
        layout_ = layout;
    }
    // Carries the cache into `pass` unchanged.
    void renew(uint64_t pass) { pass_ = pass; }
    const Layout& layout() const { return layout_; }

private:
    // Compared byte for byte: a value that only looks equal (-0 and 0) counts as a change.
    static_assert(sizeof(Inputs) ==
                      sizeof(void*) + sizeof(Layout) + 5 * sizeof(engine::Vec2) + 3 * sizeof(engine::Vec3) + sizeof(float),
                  "no padding in the compared inputs");

    const Canvas* canvas_ = nullptr;
    uint64_t pass_ = 0;
    Inputs inputs_{};
    Layout layout_;
};

} // namespace canvas
