#include "game/CloseParent.h"

#include "game/GameCtrl.h"
#include "platform/engine/Engine.h"

void CloseParent::Close() {
    if (engine::SceneObject* panel = object().parent()) panel->setActive(false);
}

void CloseParent::Help1Close() {
    Close();
    if (GameCtrl* game = GameCtrl::find(engine())) ++game->isHelp;
}

void CloseParent::Destroy() {
    if (engine::SceneObject* panel = object().parent()) engine().destroy(*panel);
}
