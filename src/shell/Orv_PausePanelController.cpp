#include "shell/Orv_PausePanelController.h"

#include "platform/canvas/Button.h"
#include "platform/engine/Engine.h"

void Orv_PausePanelController::setUp() {
    if (object().name() != PanelName) object().setName(PanelName);
}

void Orv_PausePanelController::onEnable() {
    engine::TimeScale& scale = engine().time().scale();
    PauseTimeScale = engine().time().timeScale();
    scale.hold(PanelName);
    // Not interactable rather than disabled: it ignores clicks and looks greyed until it takes them.
    if (canvas::Button* button = object().getComponentInChildren<canvas::Button>(true)) button->setInteractable(false);
    startSequence("unlockButtonLater", unlockButtonLater());
}

void Orv_PausePanelController::onDisable() { engine().time().scale().release(PanelName); }

engine::Routine Orv_PausePanelController::unlockButtonLater() {
    co_await engine::realSeconds(kButtonLockSeconds);
    if (canvas::Button* button = object().getComponentInChildren<canvas::Button>(true)) button->setInteractable(true);
}
