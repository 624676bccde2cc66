#include "platform/widgets/TweenPosition.h"

#include "platform/engine/Transform.h"

namespace widgets {

TweenPosition& TweenPosition::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    // Read first: adding the tween plays it, which would move the object to its default start.
    const engine::Vec3 now = object.transform().localPosition();
    auto& tween = prepare<TweenPosition>(object, seconds, delay);
    tween.from = now;
    tween.to = target;
    tween.play();
    return tween;
}

void TweenPosition::sample(float factor) { transform().setLocalPosition(from + (to - from) * factor); }

} // namespace widgets
