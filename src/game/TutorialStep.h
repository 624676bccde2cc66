#pragma once
#include <cstdint>

// The tutorial's steps. Each value is the number stored under "isHelp": a saved game reads
// back as the same step, and a stored number outside the table is kept as it is (such a
// step shows nothing and quietens nothing).
enum class TutorialStep : int32_t {
    None = 0,         // no tutorial runs
    Dropper = 1,      // the hand points at the dropper
    FirstBox = 2,     // open the first box ("View_1")
    SecondBox = 3,    // open the second box ("View_3")
    Merge = 4,        // merge the two level-1 spinners ("View_4")
    StoreButton = 5,  // open the store
    BuyButton = 6,    // buy in the store
};

constexpr int32_t storedNumber(TutorialStep step) { return static_cast<int32_t>(step); }
constexpr TutorialStep tutorialStepOf(int32_t stored) { return static_cast<TutorialStep>(stored); }

// The step a panel button moves on to; it wraps at the top of the range as stored numbers do.
constexpr TutorialStep nextTutorialStep(TutorialStep step) {
    return tutorialStepOf(static_cast<int32_t>(static_cast<uint32_t>(storedNumber(step)) + 1u));
}

// Dropper to Merge: the dropper does not fill by time and time away gives no boxes.
constexpr bool quietensBoxes(TutorialStep step) { return step >= TutorialStep::Dropper && step <= TutorialStep::Merge; }
