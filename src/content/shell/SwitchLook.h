#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace canvas {
class Toggle;
}

// Shows a toggle as a switch: its child "On" (a green pill, "开", the knob at the right) while
// it is on, its child "Off" (a grey pill, "关", the knob at the left) while it is off, whatever
// set the value (a click, or a setting read without notice).
class SwitchLook : public engine::Component {
public:
    engine::Ref<canvas::Toggle> toggle;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void show(bool on);

    engine::Ref<engine::SceneObject> on_;
    engine::Ref<engine::SceneObject> off_;
    int shown_ = -1;   // the state shown, or -1 before the first frame
};
