#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"

namespace content {

// The demo scene's one control: counts clicks and keeps the count in the stored settings,
// so a second run with the same data folder goes on from it.
class DemoCounter : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* kStoredKey = "demoTaps";

    int taps = 0;

    void onPointerClick(const engine::PointerEvent&) override;
    void dumpFields(nlohmann::json& fields) const override;
    std::span<const engine::MessageEntry> messages() const override;

    // Message "Reset": back to zero.
    void Reset();

protected:
    void onCreate() override;
};

} // namespace content
