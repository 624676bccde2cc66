#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

// On the pause panel "Orv_PausePanel": while it is shown game time stands still (a hold of
// the time scale under the panel's name) and its button ignores clicks for the first 2 real
// seconds, so a tap meant for what was there before does not close it at once.
class Orv_PausePanelController : public engine::Component {
public:
    static constexpr const char* PanelName = "Orv_PausePanel";
    static constexpr float kButtonLockSeconds = 2;

    void setUp() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine unlockButtonLater();

    float PauseTimeScale = 1;   // the scale when it opened; the hold's release restores it
};
