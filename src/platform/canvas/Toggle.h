#pragma once
#include "platform/engine/Signal.h"
#include "platform/canvas/Selectable.h"
#include "platform/engine/Ref.h"

namespace canvas {

class Graphic;

// An on/off control: a click flips it. Every change of the flag, to on and to off alike, runs
// the value-changed listeners with the new value; setting the value it already has does not.
// The mark graphic (a tick) shows only while it is on.
class Toggle : public Selectable {
public:
    engine::Signal<bool> onValueChanged{"Toggle.onValueChanged"};
    engine::Ref<Graphic> mark;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const engine::PointerEvent& event) override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;

private:
    void showMark() const;

    bool isOn_ = true;
};

} // namespace canvas
