#pragma once
#include "platform/core/Vec.h"
#include "platform/widgets/Tween.h"

namespace widgets {

// Scales the object (its local scale).
class TweenScale : public Tween {
public:
    engine::Vec3 from = engine::Vec3::one();
    engine::Vec3 to = engine::Vec3::one();

    // Plays the object's scale tween (added if needed) from its scale now to `target`.
    static TweenScale& begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay = 0);

protected:
    void sample(float factor) override;
};

} // namespace widgets
