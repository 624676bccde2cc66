#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace canvas {

// A component a canvas reads while it lays out and draws its subtree each frame. The kind lets
// the canvas sort an object's components with one cast each instead of one per kind.
class Element : public engine::Component {
public:
    enum class Kind : uint8_t { Canvas, Rect, Graphic, Outline };
    virtual Kind elementKind() const = 0;
};

} // namespace canvas
