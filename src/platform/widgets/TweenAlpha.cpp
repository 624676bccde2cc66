#include "platform/widgets/TweenAlpha.h"

#include "platform/widgets/Widget.h"

namespace widgets {

TweenAlpha& TweenAlpha::begin(engine::SceneObject& object, float seconds, float target, float delay) {
    const Widget* widget = object.getComponent<Widget>();
    return start<TweenAlpha>(object, seconds, widget ? widget->alpha() : 1.0f, target, delay);
}

void TweenAlpha::sample(float factor) {
    if (Widget* widget = object().getMarkedComponent<Widget>()) widget->setAlpha(from + (to - from) * factor);
}

} // namespace widgets
