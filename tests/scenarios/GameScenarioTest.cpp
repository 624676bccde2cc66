#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

const char* const kBoard = "GameCtrl/LandingPoints";

json gameFields(const json& dump) { return dump["components"]["GameCtrl"]; }

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Point states of a dumped board, by point ID.
std::map<int, int> pointStates(const json& board) {
    std::map<int, int> states;
    for (const auto& p : board["children"]) states[p["components"]["PointItem"]["ID"]] = p["components"]["PointItem"]["isHaveItem"];
    return states;
}

} // namespace

TEST(GameScene, FirstStartBeginsAtLevelSevenWithSevenPointsAndSavesOnQuit) {
    const ScriptResult r = runScript("load 1\nframes 2\ndump GameCtrl\nquit\n");
    EXPECT_EQ(r.status, 0);
    const json game = r.lastDump();
    EXPECT_EQ(gameFields(game)["level"], 7);
    EXPECT_EQ(gameFields(game)["experience"], 0);
    EXPECT_EQ(gameFields(game)["MaxID"], 0);
    EXPECT_EQ(gameFields(game)["numCoin"], "0");
    EXPECT_EQ(gameFields(game)["isHelp"], 2);   // the tutorial's first box

    std::vector<std::string> growth;
    for (const auto& line : r.logs())
        if (line.rfind("AddPoints", 0) == 0 || line.rfind("ShowHand", 0) == 0) growth.push_back(line);
    EXPECT_EQ(growth, (std::vector<std::string>{"AddPoints2tempoffid0", "AddPoints3tempoffid0", "AddPoints4tempoffid0",
                                                "AddPoints5tempoffid0", "AddPoints6tempoffid0", "AddPoints7tempoffid0",
                                                "ShowHandisHelp2"}));

    std::vector<int> visible;
    for (const auto& p : dumpChild(game, "LandingPoints")->at("children"))
        if (p["active"]) visible.push_back(p["components"]["PointItem"]["ID"]);
    std::sort(visible.begin(), visible.end());
    EXPECT_EQ(visible, (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    EXPECT_TRUE((*dumpChild(*dumpChild(game, "HelpView"), "View_1"))["active"]);

    // Nothing is on the board yet, but every key of the progress and of each point is kept.
    app::ScriptRunner::Options options;
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-first-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    options.session.dataFolder = folder;
    runScript("load 1\nframes 2\nquit\n", options);
    const ScriptResult stored = runScript("settings\n", options);
    const json keys = stored.lastSettings();
    for (const char* key : {"isHelp", "level", "experience", "MaxID", "numCoin"}) EXPECT_TRUE(keys.contains(key)) << key;
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(keys["Point_" + std::to_string(id)], -1) << id;
    EXPECT_EQ(keys["level"], 7);
    std::filesystem::remove_all(folder);
}

TEST(GameScene, TheDropperCountsDownAndDropsALevelOneBoxAboutEveryTenSeconds) {
    const ScriptResult r = runScript(
        kJustLeft + "load 1\n"
        "wait 0.5\ndump GameCtrl/boxCtrl/bg/Label\n"
        "wait 1\ndump GameCtrl/boxCtrl/bg/Label\n"
        "wait 4\ndump GameCtrl/boxCtrl/bg/Label\n"
        "wait 4\ndump GameCtrl/boxCtrl/bg/Label\n"
        "wait 0.3\ndump GameCtrl/LandingPoints\n"
        "wait 0.5\ndump GameCtrl/LandingPoints\ndump GameCtrl/boxCtrl/bg/Label\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 7u);
    const auto text = [](const json& d) { return d["dump"]["components"]["Label"]["text"].get<std::string>(); };
    EXPECT_EQ(text(dumps[0]), "10");
    EXPECT_EQ(text(dumps[1]), "9");
    EXPECT_EQ(text(dumps[2]), "5");
    EXPECT_EQ(text(dumps[3]), "1");
    const auto boxes = [](const json& d) {
        int n = 0;
        for (const auto& p : d["dump"]["children"]) n += countChildren(p, "Box");
        return n;
    };
    EXPECT_EQ(boxes(dumps[4]), 0);   // 9.8 s
    EXPECT_EQ(boxes(dumps[5]), 1);   // 10.3 s
    EXPECT_EQ(text(dumps[6]), "10");
    const auto states = pointStates(dumps[5]["dump"]);
    EXPECT_EQ(std::count_if(states.begin(), states.end(), [](auto& s) { return s.second == 0; }), 1);
}

TEST(GameScene, EveryEleventhFillIsAGiftFill) {
    // A large board, so that eleven boxes find room.
    const ScriptResult r = runScript(kJustLeft + "set-int level 24\nset-int MaxID 6\nload 1\nwait 111\ndump GameCtrl/LandingPoints\n");
    int boxes = 0, gifts = 0;
    for (const auto& p : r.lastDump()["children"]) {
        boxes += countChildren(p, "Box");
        gifts += countChildren(p, "GiftBox");
    }
    EXPECT_EQ(boxes, 10);
    EXPECT_EQ(gifts, 1);
}

TEST(GameScene, TheTwentyFifthTapOnTheDropperAsksForTheOnPlayAd) {
    std::string script = "load 1\n";
    for (int i = 0; i < 26; ++i) script += "tap GameCtrl/boxCtrl/DropBtn\n";
    const ScriptResult r = runScript(kJustLeft + script);
    EXPECT_EQ(hostCalls(r), std::vector<std::string>{"ShowADOnPlay"});
}

TEST(GameScene, AFullBoardWaitsAndDropsAsSoonAsAPointFrees) {
    std::string script;
    for (int id : {1, 2, 3, 4, 5, 6, 8}) script += "set-int Point_" + std::to_string(id) + " 3\n";
    script += "load 1\n";
    for (int i = 0; i < 10; ++i) script += "tap GameCtrl/boxCtrl/DropBtn\n";   // fill the bar by hand
    script += "dump GameCtrl/boxCtrl/bg/Label\n";
    script += "drag GameCtrl/LandingPoints/Point5/Spinner GameCtrl/Trash\nframes 1\ndump GameCtrl/LandingPoints/Point5\n";
    const ScriptResult r = runScript(kJustLeft + script);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["Label"]["text"], "棋盘满了");
    EXPECT_EQ(dumps[1]["dump"]["components"]["PointItem"]["isHaveItem"], 0);
    EXPECT_EQ(countChildren(dumps[1]["dump"], "Box"), 1);
    EXPECT_EQ(count(r.logs(), "Trash"), 1);
}

TEST(GameScene, TappingABoxLeavesALevelOneSpinnerAndAStoredBoxComesBackAsOne) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_3 0\nload 1\nwait 0.6\ntap GameCtrl/LandingPoints/Point3/Box\n"
                                     "settings\nwait 0.6\ndump GameCtrl/LandingPoints/Point3\n");
    EXPECT_EQ(r.lastSettings()["Point_3"], 1);   // stored at once
    const json point = r.lastDump();
    EXPECT_EQ(countChildren(point, "Box"), 0);
    ASSERT_NE(dumpChild(point, "Spinner"), nullptr);
    EXPECT_EQ((*dumpChild(point, "Spinner"))["components"]["SpinnerItem"]["ID"], 1);
}

TEST(GameScene, ALevelOneSpinnerPaysFourEachTimeMoreThanThreeSecondsGathered) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nload 1\nwait 3.1\ndump GameCtrl\nwait 3.1\ndump GameCtrl\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(gameFields(dumps[0]["dump"])["numCoin"], "4");
    EXPECT_EQ(gameFields(dumps[1]["dump"])["numCoin"], "8");
    EXPECT_EQ((*dumpChild(dumps[1]["dump"], "CoinText"))["components"]["Label"]["text"], "8.00");
}

TEST(GameScene, DragsMoveThrowAwayOrReturnTheSpinner) {
    struct Case {
        const char* name;
        const char* target;
        std::map<int, int> expected;   // point ID -> state after the drop
    };
    const Case cases[] = {
        {"onto an empty point", "GameCtrl/LandingPoints/Point4", {{1, -1}, {4, 1}}},
        {"onto the trash", "GameCtrl/Trash", {{1, -1}}},
        {"onto an occupied point", "GameCtrl/LandingPoints/Point3", {{1, 1}, {3, 2}}},
        {"onto a spinner of another level", "GameCtrl/LandingPoints/Point3/Spinner", {{1, 1}, {3, 2}}},
        {"onto nothing", "GameCtrl/CoinBar", {{1, 1}}},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + std::string("set-int Point_1 1\nset-int Point_3 2\nload 1\n") +
                                         "drag GameCtrl/LandingPoints/Point1/Spinner " + c.target +
                                         "\nsettings\ndump GameCtrl/LandingPoints\n");
        const json stored = r.lastSettings();
        const auto states = pointStates(r.lastDump());
        for (const auto& [id, state] : c.expected) {
            EXPECT_EQ(states.at(id), state) << c.name << ", point " << id;
            EXPECT_EQ(stored["Point_" + std::to_string(id)], state) << c.name << ": stored, point " << id;
        }
        const json& home = (*std::find_if(r.lastDump()["children"].begin(), r.lastDump()["children"].end(),
                                          [](const json& p) { return p["name"] == "Point1"; }));
        EXPECT_EQ(countChildren(home, "Spinner"), c.expected.at(1) == 1 ? 1 : 0) << c.name;
    }
}

TEST(GameScene, MergingTwoLevelOneSpinners) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nset-int Point_2 1\nload 1\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "frames 1\ndump GameCtrl\n");
    const json game = r.lastDump();
    EXPECT_EQ(gameFields(game)["MaxID"], 2);
    EXPECT_EQ(gameFields(game)["experience"], 2);
    EXPECT_EQ(count(r.logs(), "uis----"), 1);
    const auto states = pointStates(*dumpChild(game, "LandingPoints"));
    EXPECT_EQ(states.at(1), -1);
    EXPECT_EQ(states.at(2), 2);
    const json& target = *dumpChild(*dumpChild(game, "LandingPoints"), "Point2");
    EXPECT_EQ((*dumpChild(target, "Spinner"))["components"]["SpinnerItem"]["ID"], 2);
    EXPECT_EQ(countChildren(*dumpChild(*dumpChild(game, "LandingPoints"), "Point1"), "Spinner"), 0);
}

TEST(GameScene, MergingTwoNinesDropsAGiftBoxOnTheEighthPointOrAnotherFreeOne) {
    const std::string merge = "load 1\ndrag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\nframes 1\n"
                              "dump GameCtrl/LandingPoints\n";
    // Board-list position 7 is point 8.
    const ScriptResult free = runScript(kJustLeft + "set-int Point_1 9\nset-int Point_2 9\n" + merge);
    EXPECT_EQ(countChildren(*dumpChild(free.lastDump(), "Point8"), "GiftBox"), 1);

    const ScriptResult taken = runScript(kJustLeft + "set-int Point_1 9\nset-int Point_2 9\nset-int Point_8 5\n" + merge);
    EXPECT_EQ(countChildren(*dumpChild(taken.lastDump(), "Point8"), "Spinner"), 1);   // its spinner is kept
    int gifts = 0;
    for (const auto& p : taken.lastDump()["children"]) gifts += countChildren(p, "GiftBox");
    EXPECT_EQ(gifts, 1);

    std::string full = "set-int Point_1 9\nset-int Point_2 9\n";
    for (int id : {3, 4, 5, 6, 8}) full += "set-int Point_" + std::to_string(id) + " 5\n";
    // Point 1 is emptied by the merge itself, so it is the one free point left.
    const ScriptResult last = runScript(kJustLeft + full + merge);
    EXPECT_EQ(countChildren(*dumpChild(last.lastDump(), "Point1"), "GiftBox"), 1);
}

TEST(GameScene, MergingTwoTensShowsTheNewTopViewWithTheLevelJustReached) {
    // A first level 11, and one more when the record stands higher already.
    for (const auto& [maxId, maxAfter] : {std::pair{10, 11}, std::pair{15, 15}}) {
        SCOPED_TRACE(maxId);
        const ScriptResult r = runScript(kJustLeft + "set-int MaxID " + std::to_string(maxId) +
                                         "\nset-int Point_1 10\nset-int Point_2 10\nload 1\n"
                                         "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                         "dump GameCtrl/NewtopView\ndump GameCtrl\n");
        const auto dumps = r.withKey("dump");
        const json& view = dumps[0]["dump"];
        EXPECT_TRUE(view["active"]);
        EXPECT_EQ((*dumpChild(view, "icon"))["components"]["Sprite"]["spriteName"], "Spinner_11");
        EXPECT_EQ(gameFields(dumps[1]["dump"])["MaxID"], maxAfter);
    }
}

TEST(GameScene, TwoLevelThirtyNinesAreNotMergedIntoALevelThatDoesNotExist) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 39\nset-int Point_2 39\nload 1\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "dump GameCtrl/LandingPoints\n");
    const auto states = pointStates(r.lastDump());
    EXPECT_EQ(states.at(1), 39);
    EXPECT_EQ(states.at(2), 39);
    EXPECT_EQ(count(r.logs(), "uis----"), 0);
}

TEST(GameScene, ALevelUpComesOneCheckAfterTheExperienceIsPassed) {
    const ScriptResult r = runScript(kJustLeft + "set-int experience 273\nset-int Point_1 1\nset-int Point_2 1\nload 1\n"
                                     "dump GameCtrl\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "wait 1.1\ndump GameCtrl\nwait 0.2\ndump GameCtrl\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(gameFields(dumps[0]["dump"])["level"], 7);   // a full bar is not yet a level
    EXPECT_EQ(gameFields(dumps[1]["dump"])["level"], 7);
    EXPECT_EQ(gameFields(dumps[2]["dump"])["level"], 8);
    EXPECT_EQ(gameFields(dumps[2]["dump"])["experience"], 0);
    EXPECT_EQ(count(r.logs(), "AddPoints8tempoffid0"), 1);
    EXPECT_TRUE((*dumpChild(*dumpChild(dumps[2]["dump"], "LandingPoints"), "Point9"))["active"]);
}

TEST(GameScene, StoredExperienceAboveTheNeedLevelsUpOnlyOnceTheBoardIsBuilt) {
    const ScriptResult r = runScript(kJustLeft + "set-int experience 400\nload 1\nframes 1\ndump GameCtrl\n");
    std::vector<std::string> growth;
    for (const auto& line : r.logs())
        if (line.rfind("AddPoints", 0) == 0) growth.push_back(line);
    ASSERT_EQ(growth.size(), 7u);
    EXPECT_EQ(growth.front(), "AddPoints2tempoffid0");   // the board first
    EXPECT_EQ(growth.back(), "AddPoints8tempoffid0");    // then the level-up
    EXPECT_EQ(gameFields(r.lastDump())["level"], 8);
    EXPECT_TRUE((*dumpChild(*dumpChild(r.lastDump(), "LandingPoints"), "Point9"))["active"]);
}

TEST(GameScene, OneSpinnerAloneSwingsTheSharedSpeedBetweenZeroAndTen) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nload 1\nwait 0.5\ndump GameCtrl\nwait 5\ndump GameCtrl\n");
    const auto dumps = r.withKey("dump");
    EXPECT_NEAR(gameFields(dumps[0]["dump"])["rotateSpeed"].get<float>(), 0.0f, 0.1f);
    EXPECT_NEAR(gameFields(dumps[1]["dump"])["rotateSpeed"].get<float>(), 10.0f, 0.1f);
}

TEST(GameScene, ValuesTheGameCouldNeverHaveStoredFallBackWithOneLineEach) {
    const ScriptResult r = runScript(kJustLeft + "set-int level -3\nset-int experience -5\nset-int MaxID -1\nset-str numCoin \"lots\"\n"
                                     "set-int Point_2 77\nset-int Point_3 -4\nload 1\nframes 1\ndump GameCtrl\n");
    const json game = gameFields(r.lastDump());
    EXPECT_EQ(game["level"], 1);
    EXPECT_EQ(game["experience"], 0);
    EXPECT_EQ(game["MaxID"], 0);
    EXPECT_EQ(game["numCoin"], "0");
    const auto states = pointStates(*dumpChild(r.lastDump(), "LandingPoints"));
    EXPECT_EQ(states.at(2), -1);
    EXPECT_EQ(states.at(3), -1);
    int complaints = 0;
    for (const auto& line : r.logs()) complaints += line.rfind("stored ", 0) == 0;
    EXPECT_EQ(complaints, 6);
}

TEST(GameScene, ARestartWithADataFolderBringsTheGameBack) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    const ScriptResult first = runScript(kJustLeft + "set-int Point_1 1\nset-int Point_2 1\nset-int Point_5 4\nload 1\n"
                                         "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                         "wait 3.5\ndump GameCtrl\nquit\n",
                                         options);
    const ScriptResult second = runScript(kJustLeft + "load 1\nframes 1\ndump GameCtrl\n", options);
    const json before = gameFields(first.lastDump()), after = gameFields(second.lastDump());
    for (const char* field : {"level", "experience", "MaxID", "numCoin"}) EXPECT_EQ(after[field], before[field]) << field;
    EXPECT_EQ(pointStates(*dumpChild(second.lastDump(), "LandingPoints")),
              pointStates(*dumpChild(first.lastDump(), "LandingPoints")));
    std::filesystem::remove_all(folder);
}

TEST(GameScene, TheBalanceLabelPopsOnAPayment) {
    // Payment on the frame where more than 3 s have gathered; the pop lasts 0.1 s.
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nload 1\nwait 2.9\ndump GameCtrl/CoinText\n"
                                                 "wait 0.15\ndump GameCtrl/CoinText\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(dumps[0]["dump"]["components"]["TweenScale"]["enabled"]);
    EXPECT_EQ(dumps[1]["dump"]["components"]["Label"]["text"], "4.00");
    EXPECT_TRUE(dumps[1]["dump"]["components"]["TweenScale"]["enabled"]);
}

TEST(GameScene, APausedAppNeitherPaysNorDropsUntilItIsResumed) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nload 1\nwait 1.5\npause\nwait 20\n"
                                                 "dump GameCtrl\ndump GameCtrl/boxCtrl/bg/Label\ndump GameCtrl/LandingPoints\n"
                                                 "resume\nwait 2\ndump GameCtrl\ndump GameCtrl/boxCtrl/bg/Label\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(gameFields(dumps[0]["dump"])["numCoin"], "0") << "no payment in the background";
    EXPECT_EQ(dumps[1]["dump"]["components"]["Label"]["text"], "9") << "the dropper stood still";
    EXPECT_EQ(std::count_if(dumps[2]["dump"]["children"].begin(), dumps[2]["dump"]["children"].end(),
                            [](const json& p) { return countChildren(p, "Box") > 0; }),
              0);
    EXPECT_EQ(gameFields(dumps[3]["dump"])["numCoin"], "4") << "3.5 s of play in all";
    EXPECT_EQ(dumps[4]["dump"]["components"]["Label"]["text"], "7");
}

TEST(GameScene, TheBalanceLabelShowsTheBalanceFromTheFirstFrameAndAfterAPurchase) {
    const ScriptResult r = runScript(kJustLeft + "set-str numCoin \"5000\"\nload 1\ndump GameCtrl/CoinText\n"
                                                 "tap StoreBtn\ntap Goods_2/BuyBtn\ndump GameCtrl/CoinText\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["Label"]["text"], "5.00K") << "an empty board pays nothing to show it";
    EXPECT_EQ(dumps[1]["dump"]["components"]["Label"]["text"], "4.00K");
    EXPECT_FALSE(dumps[1]["dump"]["components"]["TweenScale"]["enabled"]) << "the pop is for payments";
}

TEST(GameScene, ABalanceAtTheLargestAmountStaysThereWithOneLogLine) {
    const std::string largest = "79228162514264337593543950335";
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 1\nset-int Point_2 5\nset-str numCoin \"" + largest +
                                     "\"\nload 1\nwait 7\ndump GameCtrl\n");
    EXPECT_EQ(gameFields(r.lastDump())["numCoin"], largest);
    EXPECT_EQ(count(r.logs(), "coin amount reached the largest amount " + largest + "; sums stop there"), 1);
    for (const std::string& line : r.logs()) EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

TEST(GameScene, AnUnreadableBalanceIsKeptAsideAcrossRestarts) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-unreadable-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    const ScriptResult first = runScript(kJustLeft + "set-str numCoin \"12x34\"\nload 1\nquit\n", options);
    EXPECT_EQ(count(first.logs(), "stored numCoin \"12x34\" is no coin amount; the balance starts at 0; the text is kept under "
                                  "numCoin_unreadable"),
              1);
    // A second restart, and a third with another unreadable text: the first one kept stays.
    runScript(kJustLeft + "load 1\nquit\n", options);
    const ScriptResult third = runScript(kJustLeft + "set-str numCoin \"zz\"\nload 1\nquit\n", options);
    EXPECT_EQ(count(third.logs(), "stored numCoin \"zz\" is no coin amount; the balance starts at 0; an earlier unreadable "
                                  "balance stays under numCoin_unreadable"),
              1);
    const json stored = runScript("settings\n", options).lastSettings();
    EXPECT_EQ(stored["numCoin_unreadable"], "12x34");
    EXPECT_EQ(stored["numCoin"], "0");
    std::filesystem::remove_all(folder);
}

// The balance reads back only in the form the game writes it; any other text is set aside whole.
TEST(GameScene, TheBalanceReadsOnlyInTheFormTheGameWrites) {
    const struct {
        const char* stored;
        const char* balance;   // nullptr: unreadable, kept aside, the balance starts at 0
    } cases[] = {
        {"1234.5", "1234.5"}, {"0", "0"}, {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-5", nullptr},      {"12,5", nullptr}, {"1234,5", nullptr}, {" 12", nullptr}, {"12 ", nullptr},
        {"+12", nullptr},     {"0012", nullptr}, {"-0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const ScriptResult r = runScript(kJustLeft + "set-str numCoin \"" + c.stored + "\"\nload 1\ndump GameCtrl\nsettings\n");
        EXPECT_EQ(gameFields(r.lastDump())["numCoin"], c.balance ? c.balance : "0");
        if (c.balance) {
            EXPECT_FALSE(r.lastSettings().contains("numCoin_unreadable"));
        } else {
            EXPECT_EQ(r.lastSettings()["numCoin_unreadable"], c.stored);
        }
    }
}
