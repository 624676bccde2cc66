#pragma once
#include "platform/engine/Signal.h"
#include "platform/canvas/Selectable.h"

namespace canvas {

// A control that runs its click listeners when the pointer is pressed and released on it
// (on its object's graphic, or a child's). Switched off or not interactable, it ignores clicks.
class Button : public Selectable {
public:
    engine::Signal<> onClick{"Button.onClick"};

    void onPointerClick(const engine::PointerEvent& event) override;
};

} // namespace canvas
