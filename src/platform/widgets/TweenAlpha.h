#pragma once
#include "platform/widgets/Tween.h"

namespace widgets {

// Fades the widget on the same object, and with it the widgets below (alpha multiplies
// down the hierarchy). Without a widget on its object it changes nothing.
class TweenAlpha : public Tween {
public:
    float from = 1;
    float to = 1;

    // Plays the object's alpha tween (added if needed) from its widget's alpha now to `target`.
    static TweenAlpha& begin(engine::SceneObject& object, float seconds, float target, float delay = 0);

protected:
    void sample(float factor) override;
};

} // namespace widgets
