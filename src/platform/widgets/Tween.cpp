#include "platform/widgets/Tween.h"

#include <cmath>

#include "platform/engine/Engine.h"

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

} // namespace widgets
