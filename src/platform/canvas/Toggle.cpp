#include "platform/canvas/Toggle.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Graphic.h"

namespace canvas {

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    setIsOnWithoutNotify(on);
    onValueChanged.emit(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showMark();
}

void Toggle::onPointerClick(const engine::PointerEvent&) {
    if (acceptsInput()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showMark();
}

void Toggle::showMark() const {
    if (Graphic* g = mark.get()) g->setTint({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::dumpFields(nlohmann::json& fields) const {
    Selectable::dumpFields(fields);
    fields["isOn"] = isOn_;
}

} // namespace canvas
