#pragma once
#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Signal.h"

namespace widgets {

// The tweens: TweenAlpha, TweenPosition and TweenScale, each moving one property of its
// object. A tween moves it from `from` to `to` over `duration` game seconds after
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

// Fades the widget on the same object, and with it the widgets below (alpha multiplies
// down the hierarchy). Without a widget on its object it changes nothing.
class TweenAlpha : public Tween {
public:
    float from = 1;
    float to = 1;

    // Plays the object's alpha tween (added if needed) from its widget's alpha now to `target`.
    static TweenAlpha& begin(engine::SceneObject& object, float seconds, float target, float delay = 0);

protected:
    void sample(float factor) override;
};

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
