#pragma once
#include "platform/core/DrawList.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"

namespace canvas {

class Graphic;

// What buttons, toggles and sliders share: the interactable flag and the tint of the
// graphic that shows the control's state (its own object's graphic unless another is set).
// A control that is switched off (its component disabled or its object hidden) or not
// interactable takes no input; it stays drawn, dimmed while not interactable.
class Selectable : public engine::Component, public engine::PointerHandler {
public:
    static constexpr render::Color kNormalTint{1, 1, 1, 1};
    static constexpr render::Color kPressedTint{0.784f, 0.784f, 0.784f, 1};
    static constexpr render::Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.5f};

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Active, enabled and interactable: the control answers the pointer.
    bool acceptsInput() const { return interactable_ && isActiveAndEnabled(); }

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    // Held down with the pointer over it: the control shows itself pressed. Dragged off, it
    // looks released again (and clicks nothing); back over it, pressed once more.
    bool pressed() const { return pressed_ && pointerOver_; }

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerMove(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void updateTint();

    bool interactable_ = true;
    bool pressed_ = false;
    bool pointerOver_ = false;
    bool hasTarget_ = false;   // set explicitly; else the graphic on the own object
    engine::Ref<Graphic> target_;
};

} // namespace canvas
