#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class SceneObject;
}

class PlayVideoIcon;

// The subscribers that show (true) or hide (false) their video icons.
class PlayerVideoIconEvent {
public:
    void add(PlayVideoIcon& subscriber);
    void remove(PlayVideoIcon& subscriber);
    bool empty() const { return subscribers_.empty(); }
    void invoke(bool type);

private:
    std::vector<PlayVideoIcon*> subscribers_;
};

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
