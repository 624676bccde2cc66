#include "platform/widgets/TweenPosition.h"

#include "platform/engine/Transform.h"

namespace widgets {

TweenPosition& TweenPosition::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    return start<TweenPosition>(object, seconds, object.transform().localPosition(), target, delay);
}

void TweenPosition::sample(float factor) { transform().setLocalPosition(from + (to - from) * factor); }

} // namespace widgets
