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

void SceneControls::addToAll(const engine::Engine& engine, void (*action)()) {
    std::vector<canvas::Button*> buttons;
    std::vector<canvas::Toggle*> toggles;
    collect(engine, buttons, toggles);
    for (canvas::Button* button : buttons) button->onClick.add(action);
    for (canvas::Toggle* toggle : toggles) toggle->onValueChanged.add([action](bool) { action(); });
}
