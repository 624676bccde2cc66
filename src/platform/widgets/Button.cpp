#include "platform/widgets/Button.h"

#include <nlohmann/json.hpp>

#include "platform/widgets/ScrollView.h"

namespace widgets {

void Button::onPointerDown(const engine::PointerEvent& e) { ScrollView::passPress(object(), e); }
void Button::onPointerMove(const engine::PointerEvent& e) { ScrollView::passMove(object(), e); }

void Button::onPointerClick(const engine::PointerEvent&) {
    if (!interactable) return;
    // A handler may add handlers; those run from the next click on.
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (handlers_[i]) handlers_[i]();
}

void Button::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["interactable"] = interactable;
}

} // namespace widgets
