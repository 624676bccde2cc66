#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace engine {

// The one live component of class T in an engine (the game controller, the ad managers, the
// test panel): each engine has its own, so engines side by side never reach each other's.
// What happens to a second copy is the class's own rule.
template <class T>
class LiveInstance {
public:
    static T* find(const Engine& engine) {
        const LiveInstance* slot = engine.locals().find<LiveInstance>();
        return slot ? slot->live_.get() : nullptr;
    }
    static void set(T& component) { component.engine().locals().template get<LiveInstance>().live_ = &component; }
    // Forgets `component` if it is the live one.
    static void clear(const T& component) {
        if (LiveInstance* slot = component.engine().locals().template find<LiveInstance>(); slot && slot->live_ == &component)
            slot->live_.reset();
    }

private:
    Ref<T> live_;
};

} // namespace engine
