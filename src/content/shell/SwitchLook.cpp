#include "content/shell/SwitchLook.h"

#include "platform/canvas/Toggle.h"
#include "platform/engine/SceneObject.h"

void SwitchLook::onStart() {
    on_ = object().child("On");
    off_ = object().child("Off");
    onFrame();
}

void SwitchLook::onFrame() {
    if (const canvas::Toggle* t = toggle.get(); t && static_cast<int>(t->isOn()) != shown_) show(t->isOn());
}

void SwitchLook::show(bool on) {
    shown_ = static_cast<int>(on);
    if (engine::SceneObject* o = on_.get()) o->setActive(on);
    if (engine::SceneObject* o = off_.get()) o->setActive(!on);
}
