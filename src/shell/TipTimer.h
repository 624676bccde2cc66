#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

namespace canvas {
class Button;
class Text;
}

// A plain timed tip: its first child, a panel, shows 60 seconds of game time after the
// start and then every 48 seconds; its confirm button counts down 3, 2, 1 before it takes
// a click, and confirming opens the front canvas's pause panel with "继续游戏".
class TipTimer : public engine::Component {
public:
    static constexpr float kFirstTip = 60;
    static constexpr float kTipEvery = 48;

    engine::Ref<canvas::Button> Confirm_btn;   // authored

    void ShowTip();

protected:
    void onStart() override;

private:
    engine::Routine countDown();
    void confirm();

    engine::Ref<engine::SceneObject> TipPanel;
    engine::Ref<canvas::Text> Confirm_Text;
};
