#pragma once
#include <cstddef>

#include "coin/CoinAmount.h"
#include "game/TutorialStep.h"

namespace settings {
class StoredSettings;
}

class GameCtrl;

// The tutorial's transitions that the board's own actions make: a merge ends the merge
// step, opening boxes walks the first two steps, the store ends it. The hand and help view
// follow.
class TutorialSteps {
public:
    // The step a new player starts in: the first box, with the first panel shown.
    static constexpr TutorialStep kFirstStartStep = TutorialStep::FirstBox;
    // The store step needs a balance above this; the hand points at the store from then on.
    static constexpr CoinAmount kStoreStepBalance{1000};

    // The stored step; a first start (neither a step nor a level stored) enters the
    // tutorial and stores that at once, so quitting at once still comes back to it.
    static TutorialStep LoadStep(settings::StoredSettings& store);
    // Before the first frame: the panel of the stored step shows, the others stay hidden,
    // and the hand takes its place.
    static void AtGameStart(GameCtrl& game);

    static void AfterMerge(GameCtrl& game);
    static void AfterBoxOpened(GameCtrl& game);
    // Opening the store with more than 1000 coins ends the merge step.
    static void AfterStoreOpened(GameCtrl& game);
    // Any purchase attempt in the store step ends the tutorial for good.
    static void AfterPurchaseAttempt(GameCtrl& game);

    // A level-1 box for the tutorial at that board-list position, or on a random free point
    // when that one is taken; none when the board is full.
    static void GiveBox(GameCtrl& game, std::size_t position);

private:
    static void showPanel(GameCtrl& game, int number, bool shown);
    // The hand's sprite off; its position tween too when asked.
    static void hideHand(GameCtrl& game, bool stopTween);
};
