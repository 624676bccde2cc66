#include "platform/widgets/Button.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"

namespace widgets {

void Button::onPointerDown(const engine::PointerEvent& e) {
    ScrollView::passPress(object(), e);
    if (!interactable) return;
    held_ = true;
    pressScreen_ = e.screen;
    setShaded(true);
}

void Button::onPointerMove(const engine::PointerEvent& e) {
    ScrollView::passMove(object(), e);
    if (!held_) return;
    // Past a tap's slop the engine makes no click of it, so the button lets go for good.
    if ((e.screen - pressScreen_).length() > engine::PointerRouter::kClickSlop) held_ = false;
    setShaded(held_ && isUnder(e.world));
}

void Button::onPointerUp(const engine::PointerEvent& e) {
    ScrollView::passUp(object(), e);
    held_ = false;
    setShaded(false);
}

void Button::onPointerClick(const engine::PointerEvent&) {
    if (!interactable) return;
    onClick.emit();
}

void Button::onDisable() {
    held_ = false;
    setShaded(false);
}

bool Button::isUnder(engine::Vec2 world) const {
    const engine::HitTarget* hit = engine().pointers().topmostAt(world);
    return hit && hit->hitObject().isUnder(object());
}

void Button::setShaded(bool shaded) {
    if (shaded == shaded_) return;
    shaded_ = shaded;
    std::size_t i = 0;
    for (const auto& component : object().components()) {
        if (component->toolkitMark() != Widget::kToolkitMark) continue;
        auto* widget = static_cast<Widget*>(component.get());
        render::Color c = widget->color();
        if (shaded) {
            restColors_.push_back(c);
            c.r *= kPressedShade;
            c.g *= kPressedShade;
            c.b *= kPressedShade;
            widget->setColor(c);
        } else if (i < restColors_.size()) {
            // Only the shade goes: an alpha changed while held (a fade) stays.
            const render::Color rest = restColors_[i++];
            widget->setColor({rest.r, rest.g, rest.b, c.a});
        }
    }
    if (!shaded) restColors_.clear();
}

void Button::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["interactable"] = interactable;
    fields["pressed"] = shaded_;
}

} // namespace widgets
