// The hands that tell the player what to do next: one at a time, on what can be touched, never
// over the words of a button or over a window that covers what they show.
#include <gtest/gtest.h>

#include <string>

#include "DumpRects.h"
#include "ScriptHarness.h"

using nlohmann::json;

namespace {

// The drawn words of a label: their measured width, one line of the drawn size.
DumpRect wordsRect(const json& node) {
    const json& label = node["components"]["Label"];
    return centredRect(node, label["textWidth"], label["drawnFontSize"]);
}

bool shown(const json& hand) { return hand["active"] && hand["components"]["Sprite"]["enabled"]; }

// Where the hand's fingertip is: the picture's finger points up and to the left.
std::pair<double, double> fingertip(const json& hand) { return {hand["pos"][0].get<double>() - 13, hand["pos"][1].get<double>() + 49}; }

// The store step with enough coins to buy the cheapest row, just left, no offline window.
const std::string kStoreStep = kJustLeft + "set-int isHelp 5\nset-int MaxID 2\nset-str numCoin \"1500\"\nset-int Point_1 2\n";
const std::string kBuyButton = "GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn";

} // namespace

TEST(HintHand, AtTheStoreStepOnlyTheTutorialsHandShows) {
    struct Case {
        const char* name;
        const char* coins;
        bool tutorialHand;
    };
    for (const Case& c : {Case{"enough to buy", "1500", true}, Case{"not more than a thousand", "1000", false}}) {
        SCOPED_TRACE(c.name);
        // An empty board pays nothing: the balance stays on its side of a thousand.
        const ScriptResult r = runScript(kJustLeft + "set-int isHelp 5\nset-int MaxID 2\nset-str numCoin \"" + c.coins +
                                         "\"\nload 1\nwait 4\ndump GameCtrl/HelpHand\ndump GameCtrl/boxCtrl/Hand\n");
        ASSERT_EQ(r.status, 0);
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(shown(dumps[0]["dump"]), c.tutorialHand);
        EXPECT_EQ(shown(dumps[1]["dump"]), !c.tutorialHand) << "the dropper's hint shows only while the tutorial's hand does not";
    }
}

TEST(HintHand, WithTheStoreOpenAtTheStoreStepItShowsRowTwosBuyButtonBelowItsWords) {
    const ScriptResult r = runScript(kStoreStep + "load 1\nwait 1\ndump GameCtrl/HelpHand\ntap StoreBtn\nwait 0.6\n"
                                                  "dump GameCtrl/HelpHand\ndump " + kBuyButton + "\ndump GameCtrl/boxCtrl/Hand\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 4u);
    const json &closedHand = dumps[0]["dump"], &hand = dumps[1]["dump"], &buy = dumps[2]["dump"];
    EXPECT_TRUE(shown(closedHand));
    EXPECT_EQ(closedHand["pos"], json::parse("[275.0,-510.0]")) << "on the store button while the store is closed";
    ASSERT_TRUE(shown(hand));
    const auto [x, y] = fingertip(hand);
    EXPECT_TRUE(spriteRect(buy).contains(x, y)) << "the fingertip is on row 2's buy button";
    EXPECT_FALSE(spriteRect(hand).overlaps(wordsRect(dumpAt(buy, "Text")))) << "the button's words stay readable";
    EXPECT_FALSE(shown(dumps[3]["dump"]));
}

TEST(HintHand, TheTutorialsHandIsNotDrawnOverAWindowThatCoversWhatItShows) {
    // Three hours away: the offline window comes up over the store button the hand shows.
    const ScriptResult r = runScript("clock \"2026-06-01 15:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n"
                                     "set-int isHelp 5\nset-int MaxID 2\nset-str numCoin \"1500\"\nset-int Point_1 2\n"
                                     "load 1\nwait 1\ndump GameCtrl/HelpHand\ntap Gain/GainWindow/GainCloseBtn\nwait 0.6\n"
                                     "dump GameCtrl/HelpHand\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(shown(dumps[0]["dump"]));
    EXPECT_TRUE(shown(dumps[1]["dump"])) << "back once the window is gone";
}

TEST(HintHand, AFullBoardWithNothingToMergeOrOpenShowsTheTrashAfterFiveSeconds) {
    struct Case {
        const char* name;
        std::vector<int> levels;   // on points 1 to 6 and 8, the whole level-7 board
        bool stuck;
    };
    const Case cases[] = {
        {"seven levels, no pair", {1, 2, 3, 4, 5, 6, 7}, true},
        {"a pair of threes", {1, 3, 3, 4, 5, 6, 7}, false},
        {"a box to open", {1, 2, 0, 4, 5, 6, 7}, false},
        {"two of the highest level", {39, 39, 3, 4, 5, 6, 7}, true},
    };
    const int points[] = {1, 2, 3, 4, 5, 6, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = kJustLeft;
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            script += "set-int Point_" + std::to_string(points[i]) + " " + std::to_string(c.levels[i]) + "\n";
        const ScriptResult r = runScript(script + "load 1\nwait 4.9\ndump GameCtrl/boxCtrl\ndump GameCtrl/Trash\nwait 0.3\n"
                                                  "dump GameCtrl/boxCtrl\n");
        ASSERT_EQ(r.status, 0);
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 3u);
        const json &early = dumps[0]["dump"], &trash = dumps[1]["dump"], &late = dumps[2]["dump"];
        EXPECT_EQ(dumpAt(early, "bg/Label")["components"]["Label"]["text"], "棋盘满了");
        EXPECT_FALSE(early["components"]["BoxCtrl"]["hintAtTrash"]) << "not before five seconds";
        const json& hand = dumpAt(late, "Hand");
        const auto [x, y] = fingertip(hand);
        EXPECT_EQ(late["components"]["BoxCtrl"]["hintAtTrash"], c.stuck);
        EXPECT_EQ(spriteRect(trash).contains(x, y), c.stuck) << "the hint points at the trash";
        if (c.stuck) {
            EXPECT_TRUE(shown(hand));
        }
    }
}

TEST(HintHand, TheHintGoesBackToTheDropperOnceAPointIsFree) {
    std::string script = kJustLeft;
    int level = 0;
    for (int id : {1, 2, 3, 4, 5, 6, 8}) script += "set-int Point_" + std::to_string(id) + " " + std::to_string(++level) + "\n";
    const ScriptResult r = runScript(script + "load 1\nwait 5.5\ndump GameCtrl/boxCtrl\n"
                                              "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/Trash\nframes 2\ndump GameCtrl/boxCtrl\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["dump"]["components"]["BoxCtrl"]["hintAtTrash"]);
    EXPECT_FALSE(dumps[1]["dump"]["components"]["BoxCtrl"]["hintAtTrash"]);
    EXPECT_EQ(dumpAt(dumps[1]["dump"], "Hand")["pos"], json::parse("[-20.0,-530.0]")) << "beside the dropper again";
}
