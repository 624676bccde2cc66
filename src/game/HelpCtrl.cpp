#include "game/HelpCtrl.h"

#include <nlohmann/json.hpp>

#include "game/TutorialSteps.h"
#include "game/GameCtrl.h"
#include "platform/engine/Engine.h"

void HelpCtrl::Help1() {
    if (engine::SceneObject* first = object().child("View_1")) first->setActive(false);
    if (engine::SceneObject* second = object().child("View_2")) second->setActive(true);
    if (GameCtrl* game = GameCtrl::find(engine())) TutorialSteps::GiveBox(*game, kFirstBoxPosition);
}

void HelpCtrl::DestroySelf() {
    if (engine::SceneObject* hand = helpHand.get()) engine().destroy(*hand);
}

void HelpCtrl::dumpFields(nlohmann::json& fields) const { fields["t"] = t; }
