// What the player has earned and not yet used comes back after a restart as it was: unopened
// boxes with their level and kind, and the time left of a running boost.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ScriptHarness.h"
#include "platform/settings/TempFolder.h"

using nlohmann::json;
using settings::testing::TempFolder;

namespace {

const std::string kReward = "message Orv_RewardManager RewardCallBack \"\"\n";

app::ScriptRunner::Options inFolder(const TempFolder& folder) {
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder.path();
    return options;
}

// The boxes on a dumped board by point name: template name and level inside.
std::map<std::string, std::pair<std::string, int>> boxesByPoint(const json& board) {
    std::map<std::string, std::pair<std::string, int>> out;
    for (const auto& point : board["children"])
        for (const auto& c : point["children"])
            if (c["name"] == "Box" || c["name"] == "GiftBox") out[point["name"]] = {c["name"], c["components"]["BoxItem"]["spinnerLevel"]};
    return out;
}

std::multiset<int> spinnerLevels(const json& board) {
    std::multiset<int> out;
    for (const auto& point : board["children"])
        if (const json* spinner = dumpChild(point, "Spinner")) out.insert((*spinner)["components"]["SpinnerItem"]["ID"].get<int>());
    return out;
}

int linesStartingWith(const ScriptResult& r, const std::string& start) {
    const auto logs = r.logs();
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

} // namespace

TEST(KeptAcrossRestart, BoxesFromTimeAwayAndFromTheStoreOpenIntoTheirLevelsAfterARestart) {
    TempFolder folder;
    // A minute away gives six level-12 boxes; the store adds a level-5 one. No box is opened.
    const ScriptResult first = runScript("clock \"2026-06-01 12:01:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n" + kPastTutorial +
                                             "set-int MaxID 9\nset-str numCoin \"100000\"\nload 1\nwait 1\n"
                                             "tap Gain/GainWindow/GainCloseBtn\ntap StoreBtn\nwait 0.3\ntap Goods_5/BuyBtn\n"
                                             "wait 1\ndump GameCtrl/LandingPoints\nquit\n",
                                         inFolder(folder));
    ASSERT_EQ(first.status, 0);
    const auto before = boxesByPoint(first.lastDump());
    std::multiset<std::pair<std::string, int>> kinds;
    for (const auto& [point, box] : before) kinds.insert(box);
    ASSERT_EQ(kinds, (std::multiset<std::pair<std::string, int>>{{"Box", 12}, {"Box", 12}, {"Box", 12}, {"Box", 12},
                                                                 {"Box", 12}, {"Box", 12}, {"Box", 5}}));

    std::string taps;
    for (const auto& [point, box] : before) taps += "tap GameCtrl/LandingPoints/" + point + "/Box\n";
    const ScriptResult second = runScript(
        "clock \"2026-06-01 12:01:02\"\nload 1\nwait 0.6\ndump GameCtrl/LandingPoints\n" + taps + "wait 1\ndump GameCtrl/LandingPoints\nsettings\n",
        inFolder(folder));
    ASSERT_EQ(second.status, 0);
    const auto dumps = second.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(boxesByPoint(dumps[0]["dump"]), before) << "each box is back on its point, with its level";
    EXPECT_EQ(spinnerLevels(dumps[1]["dump"]), (std::multiset<int>{5, 12, 12, 12, 12, 12, 12}));
    for (const auto& [key, value] : second.lastSettings().items())
        EXPECT_NE(key.rfind("PointBox_", 0), 0u) << key << " outlived its opened box";
}

TEST(KeptAcrossRestart, AGiftBoxComesBackAsAGiftOfItsLevel) {
    TempFolder folder;
    // Two level-9 spinners merge into a 10, which gives a gift box on the seventh point.
    const ScriptResult first = runScript(kJustLeft + "set-int MaxID 25\nset-int Point_1 9\nset-int Point_2 9\nload 1\n"
                                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                                     "wait 1\nquit\n",
                                         inFolder(folder));
    ASSERT_EQ(first.status, 0);
    const ScriptResult second = runScript(kJustLeft + "load 1\nwait 0.6\ndump GameCtrl/LandingPoints\n"
                                                      "tap GameCtrl/LandingPoints/Point8/GiftBox\nwait 2\ndump GameCtrl\n",
                                          inFolder(folder));
    ASSERT_EQ(second.status, 0);
    const auto dumps = second.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const auto boxes = boxesByPoint(dumps[0]["dump"]);
    ASSERT_EQ(boxes.count("Point8"), 1u);
    EXPECT_EQ(boxes.at("Point8"), (std::pair<std::string, int>{"GiftBox", 16}));   // 25 - 9
    const json& game = dumps[1]["dump"];
    EXPECT_EQ(countChildren(game, "CollectanView"), 1) << "opening it shows what it held";
    EXPECT_EQ(dumpAt(game, "LandingPoints/Point8/Spinner")["components"]["SpinnerItem"]["ID"], 16);
}

// Each point's stored box as the game meets it at a start: files from before boxes kept their
// level hold only the point's 0, and a text no game wrote is one line and a level-1 box.
TEST(KeptAcrossRestart, StoredBoxesComeBackAsStoredOrAsLevelOneBoxes) {
    struct Case {
        const char* stored;   // under PointBox_N; nullptr: no key
        const char* kind;
        int level;
        bool complaint;
    };
    const Case cases[] = {
        {nullptr, "Box", 1, false},        {"Box 12", "Box", 12, false}, {"GiftBox 20", "GiftBox", 20, false},
        {"Box 0", "Box", 1, true},         {"Box 40", "Box", 1, true},   {"Crate 3", "Box", 1, true},
        {"GiftBox 7x", "Box", 1, true},    {"", "Box", 1, true},
    };
    std::string script = kJustLeft;
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        script += "set-int Point_" + std::to_string(n) + " 0\n";
        if (c.stored) script += "set-str PointBox_" + std::to_string(n) + " \"" + c.stored + "\"\n";
    }
    const ScriptResult r = runScript(script + "set-int level 9\nload 1\nwait 0.6\ndump GameCtrl/LandingPoints\n"
                                              "tap GameCtrl/LandingPoints/Point1/Box\nwait 1\ndump GameCtrl/LandingPoints/Point1\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const auto boxes = boxesByPoint(dumps[0]["dump"]);
    int complaints = 0;
    n = 0;
    for (const Case& c : cases) {
        const std::string point = "Point" + std::to_string(++n);
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        ASSERT_EQ(boxes.count(point), 1u);
        EXPECT_EQ(boxes.at(point), (std::pair<std::string, int>{c.kind, c.level}));
        complaints += c.complaint;
    }
    EXPECT_EQ(linesStartingWith(r, "stored PointBox_"), complaints);
    EXPECT_EQ(dumpAt(dumps[1]["dump"], "Spinner")["components"]["SpinnerItem"]["ID"], 1) << "an old file's box opens a level-1 spinner";
}

TEST(KeptAcrossRestart, ARunningBoostGoesOnFromTheTimeItHadLeft) {
    TempFolder folder;
    const ScriptResult first = runScript(kJustLeft + "load 1\ntap VideoBtn\n" + kReward + "wait 100\nquit\n", inFolder(folder));
    ASSERT_EQ(first.status, 0);
    // Time away does not count against it: the boost is played, not waited out.
    const ScriptResult second = runScript("clock \"2026-06-01 14:00:00\"\nset-int Point_1 2\nload 1\nframes 1\ndump GameCtrl\n"
                                          "tap Gain/GainWindow/GainCloseBtn\nwait 199\ndump GameCtrl\nwait 1.1\ndump GameCtrl\nsettings\n",
                                          inFolder(folder));
    ASSERT_EQ(second.status, 0);
    const auto dumps = second.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    const json& resumed = dumps[0]["dump"];
    const double left = resumed["components"]["GameCtrl"]["boostSecondsLeft"];
    EXPECT_NEAR(left, 200.0, 1.0 / 60 + 1e-3) << "within a frame of what was left";
    EXPECT_EQ(resumed["components"]["GameCtrl"]["addition"], 2.0);
    EXPECT_TRUE(dumpAt(resumed, "VideoBtn/zhezhao")["active"]);
    EXPECT_EQ(dumpAt(resumed, "VideoBtn/zhezhao/Label")["components"]["Label"]["text"], "3:19");
    EXPECT_FALSE(dumpAt(resumed, "VideoBtn")["components"]["TweenScale"]["enabled"]);
    EXPECT_EQ(countChildren(resumed, "DoubleGoldView"), 0) << "no new announcement for a boost that goes on";

    EXPECT_EQ(dumps[1]["dump"]["components"]["GameCtrl"]["addition"], 2.0);
    EXPECT_EQ(dumps[2]["dump"]["components"]["GameCtrl"]["addition"], 1.0);
    EXPECT_FALSE(dumpAt(dumps[2]["dump"], "VideoBtn/zhezhao")["active"]);
    EXPECT_FALSE(second.lastSettings().contains("boostLeftMs")) << "an ended boost is not resumed again";
}

TEST(KeptAcrossRestart, AStoredBoostTimeNoBoostCouldHaveLeftIsBoundedWithOneLine) {
    struct Case {
        const char* stored;
        double secondsLeft;
        int complaints;
    };
    for (const Case& c : {Case{"150000", 150 - 1.0 / 60, 0}, Case{"2147483647", 300 - 1.0 / 60, 1}, Case{"-5", 0, 1}, Case{"0", 0, 1}}) {
        SCOPED_TRACE(c.stored);
        const ScriptResult r = runScript(kJustLeft + "set-int boostLeftMs " + c.stored + "\nload 1\nframes 1\ndump GameCtrl\n");
        ASSERT_EQ(r.status, 0);
        const json& game = r.lastDump()["components"]["GameCtrl"];
        EXPECT_NEAR(game["boostSecondsLeft"].get<double>(), c.secondsLeft, 1e-3);
        EXPECT_EQ(game["addition"], c.secondsLeft > 0 ? 2.0 : 1.0);
        EXPECT_EQ(linesStartingWith(r, "stored boostLeftMs"), c.complaints);
    }
}
