#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace canvas {
class Slider;
class Text;
class Toggle;
}

// The music part of a settings view: a toggle switches the music on and off, a slider sets
// the volume step 0 to 10 and a text, when there is one, shows it. Without a music manager
// the controls have no effect.
class Orv_MusicSetting : public engine::Component {
public:
    // Wired when the view is authored.
    engine::Ref<canvas::Toggle> _BGMController;
    engine::Ref<canvas::Text> _volumeValue;
    engine::Ref<canvas::Slider> _volumeSlider;

protected:
    void onStart() override;

private:
    void BGM_Volume_Setting();
    void onToggle();
};
