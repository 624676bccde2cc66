#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Sprite;
}

// A blinking light: dark for the first half of each period, lit for the second, starting at
// a random point of its period so that neighbouring lights blink out of step.
class LightItem : public engine::Component {
public:
    engine::Ref<widgets::Sprite> uis;
    float twinkleTime = 0;   // time within the current period, seconds
    float aTime = 0.2f;      // half the period, seconds

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onStart() override;

private:
    engine::Routine Twinkle();
};
