#include "game/CloseParent.h"

#include "game/GameCtrl.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

void CloseParent::Close() {
    engine::SceneObject* panel = object().parent();
    if (panel == nullptr) return;
    panel->setActive(false);
    engine::Log::line(std::string("Close") + (panel->activeSelf() ? "True" : "False"));
}

void CloseParent::Help1Close() {
    Close();
    if (GameCtrl* game = GameCtrl::find(engine())) game->isHelp = nextTutorialStep(game->isHelp);
}

void CloseParent::Destroy() {
    if (engine::SceneObject* panel = object().parent()) engine().destroy(*panel);
}
