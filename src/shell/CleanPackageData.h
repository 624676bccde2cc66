#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"

namespace canvas {
class Button;
}

// The log-out button "注销账号". A click asks "确定注销账号？" first; on "确定" the host is asked
// to clear the app's data. When the host answers "CleanPackageCallBack", every stored key
// is cleared here too (after the scene's owners have saved, so nothing is written back)
// and the app starts again from the start scene as on its first start.
class CleanPackageData : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* LogOutButton_Name = "Orv_LogOutButton";

    // The confirmation, authored with the button; without one a click asks the host at once.
    engine::Ref<engine::SceneObject> confirmDialog;
    engine::Ref<canvas::Button> confirmButton;
    engine::Ref<canvas::Button> cancelButton;

    void CleanAndroidPackageData();
    void CleanPackageCallBack();

    void setUp() override;
    void onPointerClick(const engine::PointerEvent& event) override;
    std::span<const engine::MessageEntry> messages() const override;

protected:
    void onStart() override;

private:
    void closeDialog();
};
