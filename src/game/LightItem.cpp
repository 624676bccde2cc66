#include "game/LightItem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/widgets/Sprite.h"

void LightItem::onStart() {
    twinkleTime = engine().random().range(0.0f, aTime);
    uis = object().getComponent<widgets::Sprite>();
    startSequence("Twinkle", Twinkle());
}

engine::Routine LightItem::Twinkle() {
    while (true) {
        twinkleTime += engine().time().deltaTime();
        widgets::Sprite* light = uis.get();
        if (twinkleTime > aTime && light) light->setEnabled(true);
        if (twinkleTime > 2 * aTime) {
            twinkleTime = 0;
            if (light) light->setEnabled(false);
        }
        co_await engine::nextFrame();
    }
}

void LightItem::dumpFields(nlohmann::json& fields) const {
    fields["twinkleTime"] = twinkleTime;
    fields["aTime"] = aTime;
}
