#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Signal.h"

namespace engine {
class SceneObject;
}

namespace widgets {

// Code-wired pointer callbacks on an object: a tap (press and release on it without moving
// away) and the press going down and up. Drags pass on to a scroll view above, if any.
class ClickListener : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<engine::SceneObject&> onClick{"ClickListener.onClick"};
    engine::Signal<engine::SceneObject&, bool> onPress{"ClickListener.onPress"};   // true: down

    // The object's listener, added when it has none.
    static ClickListener& get(engine::SceneObject& object);

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent& e) override;
};

} // namespace widgets
