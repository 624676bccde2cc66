#include "platform/canvas/Button.h"

namespace canvas {

void Button::onPointerClick(const engine::PointerEvent&) {
    if (acceptsInput()) onClick.emit();
}

} // namespace canvas
