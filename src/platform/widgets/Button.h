#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Signal.h"
#include "platform/core/Vec.h"
#include "platform/core/DrawList.h"

namespace widgets {

// A tap target whose clicks code connects to. While held it shows itself
// pressed: the widgets on its own object draw darker. It clicks when released over itself; a
// press dragged off it (or further than a tap moves) looks released again and clicks nothing.
// A button that is not interactable (or is switched off) ignores taps and stays as it looks.
// Drags pass on to a scroll view above, if any.
class Button : public engine::Component, public engine::PointerHandler {
public:
    // How much of each colour channel a pressed button keeps.
    static constexpr float kPressedShade = 0.72f;

    bool interactable = true;

    engine::Signal<> onClick{"Button.onClick"};
    // Held down with the pointer still over it: what the button looks like now.
    bool pressed() const { return shaded_; }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onDisable() override;

private:
    bool isUnder(engine::Vec2 world) const;
    void setShaded(bool shaded);

    engine::Vec2 pressScreen_;
    bool held_ = false;      // a press that can still become a click
    bool shaded_ = false;
    // The colours the widgets had before the press darkened them, restored at release.
    std::vector<render::Color> restColors_;
};

} // namespace widgets
