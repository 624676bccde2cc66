#include "platform/widgets/TweenScale.h"

#include "platform/engine/Transform.h"

namespace widgets {

TweenScale& TweenScale::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    return start<TweenScale>(object, seconds, object.transform().localScale(), target, delay);
}

void TweenScale::sample(float factor) { transform().setLocalScale(from + (to - from) * factor); }

} // namespace widgets
