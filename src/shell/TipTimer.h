#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "shell/TipGate.h"

namespace canvas {
class Button;
class Text;
}

// A plain timed tip: its first child, a panel, shows 60 seconds of game time after the
// start and then every 48 seconds; its confirm button counts down 3, 2, 1 before it takes
// a click, and confirming opens the front canvas's pause panel with "继续游戏". A tip that
// comes due waits its turn at the TipGate; one due while its panel is still up shows again.
class TipTimer : public engine::Component {
public:
    engine::Ref<canvas::Button> Confirm_btn;   // authored
    float firstTip = 60;                       // authored: seconds of game time
    float tipEvery = 48;

    void ShowTip();
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void tipDue();
    engine::Routine countDown();
    void confirm();

    engine::Ref<engine::SceneObject> TipPanel;
    engine::Ref<canvas::Text> Confirm_Text;
    DueTip turn_{"TipTimer "};
};
