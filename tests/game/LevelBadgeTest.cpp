#include <gtest/gtest.h>

#include <string>

#include "game/LevelBadge.h"

TEST(LevelBadge, ReadsTheLevelOnlyFromASpinnerPictureName) {
    struct Case {
        const char* name;
        int level;
    };
    for (const Case& c : {Case{"Spinner_1", 1}, Case{"Spinner_39", 39}, Case{"Spinner_40", 40}, Case{"Spinner_", 0},
                          Case{"Spinner_0", 0}, Case{"Spinner_7x", 0}, Case{"Spinner_-3", 0}, Case{"black_3", 0},
                          Case{"greybox", 0}, Case{"", 0}})
        EXPECT_EQ(LevelBadge::levelOf(c.name), c.level) << c.name;
}
