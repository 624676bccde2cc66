#pragma once
#include <cstdint>
#include <string>

#include "ads/ADClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

// The ad triggers on presses of their object.

// Asks the host for its ad on the press after every 弹出广告的点击次数 presses on its object.
class ClickAD : public engine::Component, public engine::PointerHandler {
public:
    ADClass _adtype = ADClass::ShowADOnAnyWhere;
    int32_t 弹出广告的点击次数 = 0;
    int32_t ClickTime = 0;   // presses since the last ad; memory only

    void onPointerDown(const engine::PointerEvent& event) override;
    void dumpFields(nlohmann::json& fields) const override;
};

// Takes presses on its object and does nothing with them; its host call has no caller.
class OV_ClickAD : public engine::Component, public engine::PointerHandler {
public:
    static void ShowAD(engine::Engine& engine, const std::string& ADName);

    void onPointerDown(const engine::PointerEvent& /*event*/) override {}
};
