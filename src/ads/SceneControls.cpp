#include "ads/SceneControls.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Engine.h"

void SceneControls::collect(const engine::Engine& engine, std::vector<canvas::Button*>& buttons,
                            std::vector<canvas::Toggle*>& toggles) {
    buttons.clear();
    toggles.clear();
    for (const auto& root : engine.roots()) {
        root->getComponentsInChildren(buttons, true);
        root->getComponentsInChildren(toggles, true);
    }
}

void SceneControls::addToAll(engine::Engine& engine, void (*action)(engine::Engine&)) {
    std::vector<canvas::Button*> buttons;
    std::vector<canvas::Toggle*> toggles;
    collect(engine, buttons, toggles);
    for (canvas::Button* button : buttons) button->onClick.connect([&engine, action] { action(engine); });
    for (canvas::Toggle* toggle : toggles) toggle->onValueChanged.connect([&engine, action](bool) { action(engine); });
}
