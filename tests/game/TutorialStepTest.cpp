#include "game/TutorialStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// A panel button moves any stored step on by one, also one at the top of the range (it wraps
// as the stored number does, instead of overflowing).
TEST(TutorialStep, APanelButtonMovesAnyStoredStepOnByOne) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t stored, next;
    } cases[] = {{0, 1}, {1, 2}, {6, 7}, {-5, -4}, {kMax, std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(storedNumber(nextTutorialStep(tutorialStepOf(c.stored))), c.next) << c.stored;
}
