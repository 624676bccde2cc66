#include "platform/widgets/TweenScale.h"

#include "platform/engine/Transform.h"

namespace widgets {

TweenScale& TweenScale::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    // Read first: adding the tween plays it, which would move the object to its default start.
    const engine::Vec3 now = object.transform().localScale();
    auto& tween = prepare<TweenScale>(object, seconds, delay);
    tween.from = now;
    tween.to = target;
    tween.play();
    return tween;
}

void TweenScale::sample(float factor) { transform().setLocalScale(from + (to - from) * factor); }

} // namespace widgets
