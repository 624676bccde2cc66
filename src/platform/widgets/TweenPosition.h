#pragma once
#include "platform/core/Vec.h"
#include "platform/widgets/Tween.h"

namespace widgets {

// Moves the object's local position.
class TweenPosition : public Tween {
public:
    engine::Vec3 from;
    engine::Vec3 to;

    // Plays the object's position tween (added if needed) from where it is now to `target`.
    static TweenPosition& begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay = 0);

protected:
    void sample(float factor) override;
};

} // namespace widgets
