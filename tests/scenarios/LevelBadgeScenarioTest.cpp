#include <gtest/gtest.h>

#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

// What a dumped badge shows: its number, or "" while the chip is hidden.
std::string badgeText(const json& badge) {
    const json& c = badge["components"];
    if (c["Sprite"]["enabled"] != true) return "";
    EXPECT_EQ(c["Label"]["enabled"], true);
    return c["Label"]["text"];
}

} // namespace

TEST(LevelBadgeScenario, EverySpinnerOnTheBoardShowsItsLevelAndAMergeMovesItOn) {
    const ScriptResult r = runScript(kJustLeft +
                                     "set-int isHelp 7\nset-int Point_1 1\nset-int Point_2 1\nset-int Point_3 10\n"
                                     "set-int Point_4 19\nset-int MaxID 19\nload 1\nframes 2\n"
                                     "dump GameCtrl/LandingPoints/Point3/Spinner/Badge\n"
                                     "dump GameCtrl/LandingPoints/Point4/Spinner/Badge\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "frames 1\ndump GameCtrl/LandingPoints/Point2/Spinner/Badge\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(badgeText(dumps[0]["dump"]), "10");
    EXPECT_EQ(badgeText(dumps[1]["dump"]), "19");
    EXPECT_EQ(badgeText(dumps[2]["dump"]), "2") << "the merged spinner";
}

TEST(LevelBadgeScenario, StoreRowsNumberTheirSpinnersAndLockedRowsShowNone) {
    std::string script = kJustLeft + "set-int MaxID 12\nload 1\ntap StoreBtn\nframes 2\n";
    for (int row = 2; row <= 40; ++row)
        script += "dump GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_" + std::to_string(row) + "/spinner/Badge\n";
    const ScriptResult r = runScript(script + "quit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 39u);
    for (int row = 2; row <= 40; ++row) {
        SCOPED_TRACE(row);
        const json& badge = dumps[static_cast<std::size_t>(row - 2)]["dump"];
        // Rows open four levels below the highest reached; a locked row hides its spinner.
        if (row + 4 <= 12) {
            EXPECT_EQ(badge["active"], true);
            EXPECT_EQ(badgeText(badge), std::to_string(row));
        } else {
            EXPECT_FALSE(badge["active"] == true && badgeText(badge) != "") << "a locked row shows no level";
        }
    }
}
