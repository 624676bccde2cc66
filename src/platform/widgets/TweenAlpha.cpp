#include "platform/widgets/TweenAlpha.h"

#include "platform/widgets/Widget.h"

namespace widgets {

TweenAlpha& TweenAlpha::begin(engine::SceneObject& object, float seconds, float target, float delay) {
    // Read first: adding the tween plays it, which would set its default start.
    const Widget* widget = object.getComponent<Widget>();
    const float now = widget ? widget->alpha() : 1;
    auto& tween = prepare<TweenAlpha>(object, seconds, delay);
    tween.from = now;
    tween.to = target;
    tween.play();
    return tween;
}

void TweenAlpha::sample(float factor) {
    if (Widget* widget = object().getComponent<Widget>()) widget->setAlpha(from + (to - from) * factor);
}

} // namespace widgets
