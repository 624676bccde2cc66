#pragma once

class GameCtrl;

// The tutorial's transitions that the board's own actions make: a merge ends the merge
// step, opening boxes walks the first two steps. The hand and help view follow.
class TutorialSteps {
public:
    static void AfterMerge(GameCtrl& game);
    static void AfterBoxOpened(GameCtrl& game);

private:
    static void showPanel(GameCtrl& game, int number, bool shown);
    static void switchHand(GameCtrl& game, bool spriteOn, bool tweenOn);
};
