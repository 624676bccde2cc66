#pragma once

class GameCtrl;

// The tutorial's transitions that the board's own actions make: a merge ends the merge
// step, opening boxes walks the first two steps, the store ends it. The hand and help view
// follow.
class TutorialSteps {
public:
    static void AfterMerge(GameCtrl& game);
    static void AfterBoxOpened(GameCtrl& game);
    // Opening the store with more than 1000 coins ends the merge step.
    static void AfterStoreOpened(GameCtrl& game);
    // Any purchase attempt in the store step ends the tutorial for good.
    static void AfterPurchaseAttempt(GameCtrl& game);

private:
    static void showPanel(GameCtrl& game, int number, bool shown);
    // The hand's sprite off; its position tween too when asked.
    static void hideHand(GameCtrl& game, bool stopTween);
};
