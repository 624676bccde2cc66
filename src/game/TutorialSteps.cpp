#include "game/TutorialSteps.h"

#include "game/BoxCtrl.h"
#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TweenPosition.h"

void TutorialSteps::AfterMerge(GameCtrl& game) {
    if (game.isHelp != 4) return;
    game.isHelp = 5;
    game.engine().settings().setInt(GameCtrl::kIsHelpKey, 5);
    hideHand(game, true);
    showPanel(game, 4, false);
}

void TutorialSteps::AfterBoxOpened(GameCtrl& game) {
    if (game.isHelp == 3) {
        game.isHelp = 4;
        hideHand(game, false);
        showPanel(game, 3, false);
        showPanel(game, 4, true);
    } else if (game.isHelp == 2) {
        game.isHelp = 3;
        if (game.pointsCtrl.size() > 2)
            if (PointItem* third = game.pointsCtrl[2].get()) BoxCtrl::CreateBox(1, *third);
        showPanel(game, 2, false);
        showPanel(game, 3, true);
        hideHand(game, false);
    }
}

void TutorialSteps::AfterStoreOpened(GameCtrl& game) {
    if (game.isHelp != 4 || !(game.numCoin > CoinAmount(1000))) return;
    game.isHelp = 5;
    hideHand(game, false);
}

void TutorialSteps::AfterPurchaseAttempt(GameCtrl& game) {
    if (game.isHelp != 5) return;
    game.isHelp = 0;
    if (engine::SceneObject* hand = game.helpHand()) game.engine().destroy(*hand);
    game.engine().settings().setInt(GameCtrl::kIsHelpKey, 0);
}

void TutorialSteps::showPanel(GameCtrl& game, int number, bool shown) {
    if (engine::SceneObject* panel = game.helpPanel(number)) panel->setActive(shown);
}

void TutorialSteps::hideHand(GameCtrl& game, bool stopTween) {
    engine::SceneObject* hand = game.helpHand();
    if (hand == nullptr) return;
    if (auto* sprite = hand->getComponent<widgets::Sprite>()) sprite->setEnabled(false);
    if (stopTween)
        if (auto* tween = hand->getComponent<widgets::TweenPosition>()) tween->setEnabled(false);
}
