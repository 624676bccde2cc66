#include "platform/canvas/Selectable.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Graphic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace canvas {

void Selectable::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    updateTint();
}

Graphic* Selectable::targetGraphic() const {
    if (hasTarget_) return target_.get();
    return isAttached() ? object().getComponent<Graphic>() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic(); old && old != graphic) old->setTint(kNormalTint);
    hasTarget_ = true;
    target_ = graphic;
    updateTint();
}

void Selectable::onPointerDown(const engine::PointerEvent&) {
    if (!acceptsInput()) return;
    pressed_ = true;
    pointerOver_ = true;
    updateTint();
}

void Selectable::onPointerMove(const engine::PointerEvent& event) {
    if (!pressed_) return;
    const engine::HitTarget* hit = engine().pointers().topmostAt(event.world);
    const bool over = hit && hit->hitObject().isUnder(object());
    if (over == pointerOver_) return;
    pointerOver_ = over;
    updateTint();
}

void Selectable::onPointerUp(const engine::PointerEvent&) {
    pressed_ = false;
    updateTint();
}

void Selectable::onEnable() { updateTint(); }
// Again once the object is complete: its graphic may have been added after this control.
void Selectable::onStart() { updateTint(); }

void Selectable::onDisable() {
    pressed_ = false;
    // Switched off, a control looks as it does at rest.
    if (Graphic* g = targetGraphic()) g->setTint(kNormalTint);
}

void Selectable::updateTint() {
    Graphic* g = targetGraphic();
    if (!g || !isAttached() || !isActiveAndEnabled()) return;
    g->setTint(!interactable_ ? kDisabledTint : pressed() ? kPressedTint : kNormalTint);
}

void Selectable::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["interactable"] = interactable_;
    fields["pressed"] = pressed();
}

} // namespace canvas
