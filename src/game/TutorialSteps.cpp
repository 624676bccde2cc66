#include "game/TutorialSteps.h"

#include "game/BoxCtrl.h"
#include "game/GameCtrl.h"
#include "game/HandCtrl.h"
#include "game/PointItem.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace {

constexpr std::size_t kSecondBoxPosition = 2;

bool holdsABox(const GameCtrl& game) {
    for (const auto& ref : game.pointsCtrl)
        if (const PointItem* p = ref.get(); p && p->isHaveItem == PointItem::kBox) return true;
    return false;
}

} // namespace

TutorialStep TutorialSteps::LoadStep(settings::StoredSettings& store) {
    if (store.has(GameCtrl::kIsHelpKey) || store.has(GameCtrl::kLevelKey))
        return tutorialStepOf(store.getInt(GameCtrl::kIsHelpKey, 0));
    store.setInt(GameCtrl::kIsHelpKey, storedNumber(kFirstStartStep));
    return kFirstStartStep;
}

void TutorialSteps::AtGameStart(GameCtrl& game) {
    if (game.isHelp != TutorialStep::FirstBox) showPanel(game, 1, false);
    // A player who left in the middle of the boxes comes back to the panel of that step; one
    // who already took the first box is not offered another.
    if (game.isHelp == TutorialStep::FirstBox && holdsABox(game)) {
        showPanel(game, 1, false);
        showPanel(game, 2, true);
    }
    if (game.isHelp == TutorialStep::SecondBox || game.isHelp == TutorialStep::Merge) showPanel(game, storedNumber(game.isHelp), true);
    if (engine::SceneObject* hand = game.helpHand())
        if (auto* aim = hand->getComponent<HandCtrl>()) aim->ShowHand();
}

void TutorialSteps::AfterMerge(GameCtrl& game) {
    if (game.isHelp != TutorialStep::Merge) return;
    game.isHelp = TutorialStep::StoreButton;
    game.engine().settings().setInt(GameCtrl::kIsHelpKey, storedNumber(game.isHelp));
    hideHand(game, true);
    showPanel(game, 4, false);
}

void TutorialSteps::AfterBoxOpened(GameCtrl& game) {
    if (game.isHelp == TutorialStep::SecondBox) {
        game.isHelp = TutorialStep::Merge;
        hideHand(game, false);
        showPanel(game, 3, false);
        showPanel(game, 4, true);
    } else if (game.isHelp == TutorialStep::FirstBox) {
        game.isHelp = TutorialStep::SecondBox;
        GiveBox(game, kSecondBoxPosition);
        showPanel(game, 2, false);
        showPanel(game, 3, true);
        hideHand(game, false);
    }
}

void TutorialSteps::AfterStoreOpened(GameCtrl& game) {
    if (game.isHelp != TutorialStep::Merge || !(game.numCoin > kStoreStepBalance)) return;
    game.isHelp = TutorialStep::StoreButton;
    // The slide between the spinners stops too, or it would pull the hand off the store button.
    hideHand(game, true);
}

void TutorialSteps::AfterPurchaseAttempt(GameCtrl& game) {
    if (game.isHelp != TutorialStep::StoreButton) return;
    game.isHelp = TutorialStep::None;
    if (engine::SceneObject* hand = game.helpHand())
        if (auto* aim = hand->getComponent<HandCtrl>()) aim->DestroySelf();
    game.engine().settings().setInt(GameCtrl::kIsHelpKey, storedNumber(game.isHelp));
}

void TutorialSteps::GiveBox(GameCtrl& game, std::size_t position) {
    if (PointItem* point = game.FreePointPreferring(position)) {
        BoxCtrl::CreateBox(1, *point);
        return;
    }
    engine::Log::line("no free point for the tutorial's box");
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
