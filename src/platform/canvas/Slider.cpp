#include "platform/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/DumpValues.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"

namespace canvas {

float Slider::clampToRange(float value) const {
    value = std::max(min_, std::min(value, max_));   // an inverted range pins to the minimum
    return whole_ ? std::round(value) : value;
}

bool Slider::change(float value) {
    if (std::isnan(value)) {
        engine::Log::line("Slider: value is not a number, kept " + std::to_string(value_));
        return false;
    }
    const float next = clampToRange(value);
    if (next == value_) return false;
    value_ = next;
    updateRects();
    return true;
}

void Slider::setValue(float value) {
    if (change(value)) onValueChanged.emit(value_);
}

void Slider::setValueWithoutNotify(float value) { change(value); }

void Slider::setMinValue(float min) {
    if (std::isnan(min) || min == min_) return;
    min_ = min;
    setValue(value_);
    updateRects();
}

void Slider::setMaxValue(float max) {
    if (std::isnan(max) || max == max_) return;
    max_ = max;
    setValue(value_);
    updateRects();
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == whole_) return;
    whole_ = whole;
    setValue(value_);
}

float Slider::normalizedValue() const {
    if (max_ <= min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::onPointerDown(const engine::PointerEvent& event) {
    Selectable::onPointerDown(event);
    follow(event);
}

void Slider::onPointerMove(const engine::PointerEvent& event) { follow(event); }

void Slider::follow(const engine::PointerEvent& event) {
    if (!acceptsInput()) return;
    // The area the fill stretches over: the fill's parent, else the slider itself.
    const engine::SceneObject* area = &object();
    if (const Rect* fill = fillRect.get(); fill && fill->object().parent()) area = fill->object().parent();
    const std::optional<Layout> layout = Canvas::layoutOf(*area);
    if (!layout) return;
    const render::Box box = layout->box();
    if (box.width <= 0) return;
    const float share = std::clamp((event.world.x - (box.x - box.width / 2)) / box.width, 0.0f, 1.0f);
    setValue(min_ + share * (max_ - min_));
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateRects();
}

void Slider::updateRects() const {
    const float share = normalizedValue();
    if (Rect* fill = fillRect.get()) {
        // The slider drives the fill's width across: exactly the filled share of its area,
        // whatever size the fill was authored with, so it never reaches past the track.
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
        fill->sizeDelta.x = 0;
        fill->anchoredPosition.x = 0;
    }
    if (Rect* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::dumpFields(nlohmann::json& fields) const {
    Selectable::dumpFields(fields);
    fields["value"] = dumpNumber(value_);
    fields["maxValue"] = dumpNumber(max_);
}

} // namespace canvas
