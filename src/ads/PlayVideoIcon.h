#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

namespace engine {
class SceneObject;
}

// The subscribers that show (true) or hide (false) their video icons.
using PlayerVideoIconEvent = engine::Signal<bool>;

// Shows or hides the icon under its object when asked through ShowVideoIcon.
class PlayVideoIcon : public engine::Component {
public:
    // The engine's subscribers.
    static PlayerVideoIconEvent& ShowPlayerVideoIcon(engine::Engine& engine);
    engine::Ref<engine::SceneObject> _chi;

    // Every enabled PlayVideoIcon of the engine shows (true) or hides (false) its icon.
    static void ShowVideoIcon(engine::Engine& engine, bool type);
    void showIcon(bool type);

    void setUp() override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
};
