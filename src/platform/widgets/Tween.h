#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Signal.h"

namespace widgets {

// Moves one property of its object from `from` to `to` over `duration` game seconds after
// `delay` (standing still while the time scale is 0). Enabling the component plays it from
// the start: the property takes the `from` value at once and holds it through the delay.
// A tween played Once switches itself off at the end, which is when onFinished runs.
class Tween : public engine::Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    engine::Signal<> onFinished{"Tween.onFinished"};

    // Plays from the start, switching the tween on when it is off.
    void play();

protected:
    // factor 0 is `from`, 1 is `to`.
    virtual void sample(float factor) = 0;

    void onEnable() override;
    void onFrame() override;

    // Plays the object's tween of type T (added when it has none) once, from `now` to
    // `target`. `now` is read before the tween is added: adding one plays it from its defaults.
    template <class T, class V>
    static T& start(engine::SceneObject& object, float seconds, V now, V target, float delaySeconds) {
        T* tween = object.getComponent<T>();
        if (!tween) tween = &object.addComponent<T>();
        tween->duration = seconds;
        tween->delay = delaySeconds;
        tween->style = Style::Once;
        tween->from = now;
        tween->to = target;
        tween->play();
        return *tween;
    }

private:
    void restart();
    float elapsed_ = 0;
};

} // namespace widgets
