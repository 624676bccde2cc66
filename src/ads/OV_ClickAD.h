#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

// Takes presses on its object and does nothing with them; its host call has no caller.
class OV_ClickAD : public engine::Component, public engine::PointerHandler {
public:
    static void ShowAD(engine::Engine& engine, const std::string& ADName);

    void onPointerDown(const engine::PointerEvent& /*event*/) override {}
};
