#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "ScriptHarness.h"

// A new player's first minutes belong to the game: no health tip, one ad at most per click, and
// a tip that comes due waits until the player is free.

namespace {

using json = nlohmann::json;

const std::string kPoints = "GameCtrl/LandingPoints/Point";
const std::string kTip = "Orv_PausePanelManager/TipPanel";

// The host methods that put a full-screen ad in front of the game.
const std::set<std::string> kInterstitials = {"ShowADOnAnyWhere", "ShowADOnPlay",  "ShowADOnPause", "ShowTestChaPing",
                                              "ShowADOnStart",    "ShowADOnSetting", "ShowADOnBack",  "ShowADOnFinish"};

// Dumped after each click: the ad object is there in every scene.
const std::string kMarker = "dump Orv_ADManager";

// A script of clicks, each followed by a marker, so that the host calls a click caused can be
// told apart from the next click's. A marker before the first click starts the count.
class ClickScript {
public:
    ClickScript& line(const std::string& text) {
        script_ += text + "\n";
        return *this;
    }
    ClickScript& click(const std::string& action) {
        clicks_.push_back(action);
        return line(action).line("wait 0.5").line(kMarker);
    }
    // What a player does while the tutorial is over: opens every box on the board, then drags
    // spinners onto their neighbours (a pair of one level merges; others fly back).
    ClickScript& playARound() {
        line("wait 20");
        for (int i = 1; i <= 9; ++i) click("tap " + kPoints + std::to_string(i));
        for (auto [from, to] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}, {2, 4}, {6, 8}, {9, 1}})
            click("drag " + kPoints + std::to_string(from) + " " + kPoints + std::to_string(to));
        return *this;
    }
    const std::string& text() const { return script_; }
    const std::vector<std::string>& clicks() const { return clicks_; }

private:
    std::string script_;
    std::vector<std::string> clicks_;
};

// The interstitials asked for after each click, in click order.
std::vector<std::vector<std::string>> interstitialsPerClick(const ScriptResult& r) {
    std::vector<std::vector<std::string>> out(1);
    for (const json& l : r.lines) {
        if (l.contains("dump") && l["dump"]["name"] == "Orv_ADManager") out.emplace_back();
        if (l.contains("host") && kInterstitials.contains(l["host"].get<std::string>())) out.back().push_back(l["host"]);
    }
    out.pop_back();           // after the last marker
    out.erase(out.begin());   // before the first marker
    return out;
}

bool tipShown(const ScriptResult& r) {
    for (const json& l : r.withKey("dump"))
        if (l["dump"]["path"] == kTip && l["dump"]["active"]) return true;
    return false;
}

TEST(TipTurnScenario, ANewPlayersFirstTenMinutesBringNoTipAndAtMostOneAdPerClick) {
    ClickScript s;
    s.line("load 0").line("frames 2").line(kMarker);
    s.click("tap StartBtn").line("wait 2.5");
    s.click("tap ContinueBtn").line("wait 1");
    // The whole tutorial: the welcome, two boxes, the merge; the store comes with the purchase.
    s.click("tap HelpView/View_1/HelpBtn").line("wait 1.1");
    s.click("tap " + kPoints + "2/Box").line("wait 1.1");
    s.click("tap " + kPoints + "3/Box").line("wait 1.1");
    s.click("drag " + kPoints + "2/Spinner " + kPoints + "3/Spinner").line("wait 1.1");
    s.line("dump GameCtrl");
    for (int i = 0; i < 8; ++i) s.playARound();
    s.click("drag " + kPoints + "9 Trash");   // room for what the purchase drops
    s.click("tap StoreBtn");
    s.click("tap GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn");
    s.click("tap GameCtrl/StoreWindow/CloseBtn");
    for (int i = 0; i < 4; ++i) s.playARound();
    s.line("wait 240").line("dump " + kTip).line("dump Orv_PausePanelManager").line("dump GameCtrl").line("settings");

    const ScriptResult r = runScript(s.text());
    ASSERT_EQ(r.status, 0) << "every control the script taps is there";
    EXPECT_GE(r.lines.back()["t"].get<double>(), 600) << "ten minutes of play";

    const auto asked = interstitialsPerClick(r);
    ASSERT_EQ(asked.size(), s.clicks().size());
    for (std::size_t i = 0; i < asked.size(); ++i)
        EXPECT_LE(asked[i].size(), 1u) << s.clicks()[i] << ": " << ::testing::PrintToString(asked[i]);
    EXPECT_THAT(asked[0], ::testing::ElementsAre("ShowADOnAnyWhere")) << "the start button keeps its ad";
    EXPECT_THAT(asked[1], ::testing::IsEmpty()) << "继续游戏 asks for none";

    EXPECT_FALSE(tipShown(r));
    const auto logs = r.logs();
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.starts_with("定时提示等待"); }), 0)
        << "no tip came due";
    const auto dumps = r.withKey("dump");
    const auto gameAt = [&](std::size_t fromEnd) { return dumps[dumps.size() - fromEnd]["dump"]; };
    EXPECT_FALSE(gameAt(2)["components"]["Orv_PausePanelManager"]["tipDue"]);
    EXPECT_EQ(gameAt(1)["components"]["GameCtrl"]["isHelp"], 0) << "the tutorial is done";
    EXPECT_GE(gameAt(1)["components"]["GameCtrl"]["MaxID"].get<int>(), 3) << "merges beyond the tutorial's";
    EXPECT_EQ(r.lastSettings()["BuyNum_2"], 1) << "the purchase";
}

// A board just left, past the tutorial, with two level-1 spinners side by side.
const std::string kTwoSpinners = kJustLeft + "set-int Point_1 1\nset-int Point_2 1\n";

TEST(TipTurnScenario, ADragHeldAcrossTheMomentATipIsDueMergesAndTheTipOpensAfterTheRelease) {
    const ScriptResult r = runScript(kTwoSpinners + "load 1\nwait 1798\ndump GameCtrl/LandingPoints/Point2\n" +
                                     "press " + kPoints + "1/Spinner\n" +   // the finger goes down on the first
                                     "pointer move 60 180\nframes 2\npointer move 120 180\nframes 2\n"
                                     "pointer move 189 180\nwait 4\n" +   // over the second, held past the due moment
                                     "dump " + kTip + "\npointer up 189 180\nframes 1\ndump " + kTip + "\n" +
                                     "dump " + kPoints + "2\ndump " + kPoints + "1\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 5u);
    ASSERT_EQ(dumps[0]["dump"]["pos"], json::array({189.0, 180.0})) << "where the finger goes";
    EXPECT_FALSE(dumps[1]["dump"]["active"]) << "due while the finger is down: it waits";
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "定时提示等待：pointer held"), 1);
    EXPECT_TRUE(dumps[2]["dump"]["active"]) << "opens on the frame of the release";
    EXPECT_EQ(dumps[3]["dump"]["components"]["PointItem"]["isHaveItem"], 2) << "the merge completed";
    EXPECT_EQ(dumps[4]["dump"]["components"]["PointItem"]["isHaveItem"], -1);
}

TEST(TipTurnScenario, ATipDueWhileAWindowOrAnAdIsOpenWaitsUntilItClosesThenOpensWithinASecond) {
    const struct {
        const char* window;
        std::string setUp, open, close;
    } cases[] = {
        {"StoreWindow", kJustLeft, "tap StoreBtn", "tap GameCtrl/StoreWindow/CloseBtn"},
        // An hour away from a spinner: the offline window comes up by itself and stays until closed.
        {"GainWindow",
         "clock \"2026-06-01 13:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\nset-int Point_1 3\n" + kPastTutorial, "",
         "tap GameCtrl/Gain/GainWindow/GainCloseBtn"},
        {"SettingView", kJustLeft, "tap SettingBtn", "tap SettingView/Card/CloseBtn"},
        // The host's word that an ad is up, then that it closed.
        {"ad", kJustLeft, "message SDK OnAdShowSuccess", "message SDK OnAdClose"},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(c.setUp + "load 1\nwait 1790\n" + c.open + "\nwait 20\ndump " + kTip + "\n" +
                                         c.close + "\nwait 1\ndump " + kTip + "\n");
        ASSERT_EQ(r.status, 0) << c.window;
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u) << c.window;
        EXPECT_FALSE(dumps[0]["dump"]["active"]) << c.window;
        const auto logs = r.logs();
        EXPECT_EQ(std::count(logs.begin(), logs.end(), std::string("定时提示等待：") + c.window), 1) << c.window;
        EXPECT_TRUE(dumps[1]["dump"]["active"]) << c.window << " closed";
    }
}

TEST(TipTurnScenario, TwoDueTipsNeverShowTogether) {
    // The game's manager follows into the scene of the plain timed tip (60 s in, then every 48):
    // the health tip comes due while that one is up, and that one again while the health tip is.
    const ScriptResult r = runScript(kJustLeft + R"(
        load 0
        frames 1
        load 1
        wait 1730
        load 6
        wait 62
        dump TipTimer/TipPanel
        dump Orv_PausePanelManager/TipPanel
        wait 10
        tap TipTimer/TipPanel/ConfirmBtn
        dump Orv_Canvas/PausePanel
        dump Orv_PausePanelManager/TipPanel
        wait 2
        tap ContinueBtn
        dump TipTimer/TipPanel
        dump Orv_PausePanelManager/TipPanel
        wait 60
        dump TipTimer/TipPanel
        dump Orv_PausePanelManager/TipPanel
        tap Orv_PausePanelManager/TipPanel/Button
        wait 2.1
        tap Orv_PausePanelManager/Orv_PausePanel/Button
        frames 1
        dump TipTimer/TipPanel
        dump Orv_PausePanelManager/TipPanel
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 10u);
    auto shown = [&](std::size_t i) { return dumps[i]["dump"]["active"].get<bool>(); };
    EXPECT_TRUE(shown(0)) << "TipTimer first";
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2)) << "its confirm opens the front canvas's pause panel";
    EXPECT_FALSE(shown(3)) << "the health tip, due meanwhile, waits for both";
    EXPECT_FALSE(shown(4));
    EXPECT_TRUE(shown(5)) << "继续游戏: now the health tip";
    EXPECT_FALSE(shown(6)) << "TipTimer, due again, waits for it";
    EXPECT_TRUE(shown(7));
    EXPECT_TRUE(shown(8)) << "and comes once the health tip and its pause panel are gone";
    EXPECT_FALSE(shown(9));
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "定时提示等待：TipPanel"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "TipTimer 等待：TipPanel"), 1);
}

TEST(TipTurnScenario, TheShellsOwnControlsAskForNoInterstitialTheGamesKeepTheirs) {
    // Through the start button, as a player comes in: the front canvas's panels are closed.
    const std::string kInGame = "tap StartBtn\nwait 2.5\ntap ContinueBtn\nframes 2\n";
    const struct {
        const char* control;
        std::string before;
        std::vector<std::string> asked;
    } cases[] = {
        {"StartBtn", "", {"ShowADOnAnyWhere"}},
        {"ContinueBtn", "tap StartBtn\nwait 2.5\n", {}},
        {"SettingBtn", kInGame, {}},
        {"SettingView/Card/BGMToggle", kInGame + "tap SettingBtn\n", {}},
        {"SettingView/Card/CloseBtn", kInGame + "tap SettingBtn\n", {}},
        {"SettingView/LogOutConfirm/Card/CancelBtn", kInGame + "tap SettingBtn\ntap Orv_LogOutButton\n", {}},
        {"Orv_PausePanelManager/TipPanel/Button", kInGame + "message Orv_PausePanelManager ShowTip \"休息\"\n", {}},
        {"Orv_PausePanelManager/Orv_PausePanel/Button",
         kInGame + "message Orv_PausePanelManager ShowTip \"休息\"\ntap Orv_PausePanelManager/TipPanel/Button\nwait 2.1\n", {}},
        {"TipTimer/TipPanel/ConfirmBtn", "load 6\nwait 64\n", {}},
        {"StoreBtn", kInGame, {"ShowADOnPause"}},
    };
    for (const auto& c : cases) {
        const ScriptResult r = runScript(kJustLeft + "load 0\nframes 2\n" + c.before + "dump " + c.control + "\n" + kMarker +
                                         "\ntap " + c.control + "\nwait 0.5\n" + kMarker + "\n");
        ASSERT_EQ(r.status, 0) << c.control;
        EXPECT_TRUE(r.withKey("dump").at(0)["dump"]["active"]) << c.control << " is up when tapped";
        const auto asked = interstitialsPerClick(r);
        ASSERT_EQ(asked.size(), 1u) << c.control;
        EXPECT_EQ(asked[0], c.asked) << c.control;
    }
}

} // namespace
