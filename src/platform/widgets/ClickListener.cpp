#include "platform/widgets/ClickListener.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/ScrollView.h"

namespace widgets {

ClickListener& ClickListener::get(engine::SceneObject& object) {
    if (auto* existing = object.getComponent<ClickListener>()) return *existing;
    return object.addComponent<ClickListener>();
}

void ClickListener::onPointerDown(const engine::PointerEvent& e) {
    ScrollView::passPress(object(), e);
    onPress.emit(object(), true);
}

void ClickListener::onPointerMove(const engine::PointerEvent& e) {
    ScrollView::passMove(object(), e);
}

void ClickListener::onPointerUp(const engine::PointerEvent& e) {
    ScrollView::passUp(object(), e);
    onPress.emit(object(), false);
}

void ClickListener::onPointerClick(const engine::PointerEvent&) {
    onClick.emit(object());
}

} // namespace widgets
