#pragma once
#include "platform/engine/Signal.h"
#include "platform/canvas/Selectable.h"
#include "platform/engine/Ref.h"

namespace canvas {

class Rect;

// A value between a minimum and a maximum, shown by a fill rectangle stretched from the left
// edge of its area to the value and a handle placed at it (both Rects this slider drives by their
// anchors). Pressing or dragging on the slider sets the value under the pointer while it is
// interactable. Every change of the value runs the value-changed listeners with the new value.
class Slider : public Selectable {
public:
    engine::Signal<float> onValueChanged{"Slider.onValueChanged"};
    engine::Ref<Rect> fillRect;
    engine::Ref<Rect> handleRect;

    float value() const { return value_; }
    // Clamped to minValue..maxValue (rounded when wholeNumbers); a value that is not a number
    // is refused with a log line.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Moving a bound clamps the value again, which reports a change like any other.
    void setMinValue(float min);
    void setMaxValue(float max);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerMove(const engine::PointerEvent& event) override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;

private:
    bool change(float value);   // true when the value moved
    float clampToRange(float value) const;
    void follow(const engine::PointerEvent& event);
    void updateRects() const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
};

} // namespace canvas
