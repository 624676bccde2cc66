#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace canvas {

// A component a canvas reads while it lays out and draws its subtree each frame. The toolkit
// mark lets the canvas tell its own components from the others without a cast (the walk runs
// over every object under a canvas every frame), the kind sorts them.
class Element : public engine::Component {
public:
    static constexpr uint8_t kToolkitMark = 2;

    enum class Kind : uint8_t { Canvas, Rect, Graphic, Outline };
    virtual Kind elementKind() const = 0;

    // The component as an element, or null: a mark test, not a cast.
    static Element* of(engine::Component& component) {
        return component.toolkitMark() == kToolkitMark ? static_cast<Element*>(&component) : nullptr;
    }
    static const Element* of(const engine::Component& component) {
        return component.toolkitMark() == kToolkitMark ? static_cast<const Element*>(&component) : nullptr;
    }

protected:
    Element() { setToolkitMark(kToolkitMark); }
};

} // namespace canvas
