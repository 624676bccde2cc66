#include "platform/widgets/Tween.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Widget.h"

namespace widgets {

void Tween::play() {
    if (enabled())
        restart();
    else
        setEnabled(true);   // onEnable restarts it
}

void Tween::onEnable() { restart(); }

void Tween::restart() {
    elapsed_ = 0;
    sample(0);
}

void Tween::onFrame() {
    elapsed_ += engine().time().deltaTime();
    const float since = elapsed_ - delay;
    if (since < 0) return;
    const float t = duration > 0 ? since / duration : 1;
    switch (style) {
    case Style::Once:
        if (t < 1) {
            sample(t);
            return;
        }
        sample(1);
        setEnabled(false);
        onFinished.emit();
        return;
    case Style::Loop:
        sample(duration > 0 ? std::fmod(t, 1.0f) : 1);
        return;
    case Style::PingPong: {
        const float p = duration > 0 ? std::fmod(t, 2.0f) : 1;
        sample(p <= 1 ? p : 2 - p);
        return;
    }
    }
}

TweenAlpha& TweenAlpha::begin(engine::SceneObject& object, float seconds, float target, float delay) {
    const Widget* widget = object.getComponent<Widget>();
    return start<TweenAlpha>(object, seconds, widget ? widget->alpha() : 1.0f, target, delay);
}

void TweenAlpha::sample(float factor) {
    if (Widget* widget = object().getMarkedComponent<Widget>()) widget->setAlpha(from + (to - from) * factor);
}

TweenPosition& TweenPosition::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    return start<TweenPosition>(object, seconds, object.transform().localPosition(), target, delay);
}

void TweenPosition::sample(float factor) { transform().setLocalPosition(from + (to - from) * factor); }

TweenScale& TweenScale::begin(engine::SceneObject& object, float seconds, engine::Vec3 target, float delay) {
    return start<TweenScale>(object, seconds, object.transform().localScale(), target, delay);
}

void TweenScale::sample(float factor) { transform().setLocalScale(from + (to - from) * factor); }

} // namespace widgets
