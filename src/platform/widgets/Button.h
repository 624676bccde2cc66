#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/core/Vec.h"
#include "platform/core/DrawList.h"

namespace widgets {

// A tap target with a list of click handlers that code adds to. While held it shows itself
// pressed: the widgets on its own object draw darker. It clicks when released over itself; a
// press dragged off it (or further than a tap moves) looks released again and clicks nothing.
// A button that is not interactable (or is switched off) ignores taps and stays as it looks.
// Drags pass on to a scroll view above, if any.
class Button : public engine::Component, public engine::PointerHandler {
public:
    // How much of each colour channel a pressed button keeps.
    static constexpr float kPressedShade = 0.72f;

    bool interactable = true;

    void addClickHandler(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    std::size_t clickHandlerCount() const { return handlers_.size(); }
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

    std::vector<std::function<void()>> handlers_;
    engine::Vec2 pressScreen_;
    bool held_ = false;      // a press that can still become a click
    bool shaded_ = false;
    // The colours the widgets had before the press darkened them, restored at release.
    std::vector<render::Color> restColors_;
};

} // namespace widgets
