#include <filesystem>

#include <gmock/gmock.h>

#include "ScriptHarness.h"
#include "content/art/SpriteNames.h"

namespace {

using json = nlohmann::json;
using ::testing::ElementsAre;

// A dumped node's child by a path of names.
const json& at(const json& node, std::initializer_list<std::string_view> path) {
    const json* here = &node;
    for (std::string_view name : path) {
        const json* next = dumpChild(*here, name);
        if (next == nullptr) {
            static const json none = json::object();
            return none;
        }
        here = next;
    }
    return *here;
}

std::vector<bool> panelsShown(const json& canvas) {
    return {at(canvas, {"HomePanel"})["active"], at(canvas, {"LoadingPanel"})["active"], at(canvas, {"PausePanel"})["active"]};
}

double firstCallTime(const ScriptResult& r, const std::string& method) {
    for (const auto& l : r.withKey("host"))
        if (l["host"] == method) return l["t"];
    return -1;
}

// ---------------------------------------------------------------- front canvas and loading

TEST(FrontCanvasScenario, HomeThenLoadingWithAMovingSliderThenTwoFrozenSecondsThenThePausePanel) {
    const ScriptResult r = runScript(kJustLeft + R"(
        load 0
        frames 1
        dump Orv_Canvas
        tap StartBtn
        dump Orv_Canvas
        frames 1
        dump Orv_Canvas/LoadingPanel/LoadingSlider
        frames 1
        dump Orv_Canvas/LoadingPanel/LoadingSlider
        frames 2
        dump SDK
        dump Orv_Canvas
        wait 1.8
        dump Orv_Canvas
        wait 0.3
        dump Orv_Canvas
        dump SDK
        tap ContinueBtn
        dump Orv_Canvas
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 10u);
    EXPECT_THAT(panelsShown(dumps[0]["dump"]), ElementsAre(true, false, false));
    EXPECT_THAT(panelsShown(dumps[1]["dump"]), ElementsAre(false, true, false));
    const json& slider0 = at(dumps[1]["dump"], {"LoadingPanel", "LoadingSlider"});
    EXPECT_EQ(slider0["components"]["Slider"]["value"], 0);
    EXPECT_FALSE(slider0["components"]["Slider"]["interactable"]);
    // Half the game scene built, then all of it (0.9 shows as a full bar).
    EXPECT_FLOAT_EQ(dumps[2]["dump"]["components"]["Slider"]["value"].get<float>(), 0.45f);
    EXPECT_EQ(dumps[3]["dump"]["components"]["Slider"]["value"], 1);

    // Loaded within a few frames: the game holds still while the loading panel stays up.
    EXPECT_EQ(dumps[4]["dump"]["components"]["SDK"]["timeScale"], 0);
    EXPECT_THAT(dumps[4]["dump"]["components"]["SDK"]["timeHolds"], ElementsAre("Orv_Canvas loading"));
    EXPECT_THAT(panelsShown(dumps[5]["dump"]), ElementsAre(false, true, false));
    EXPECT_THAT(panelsShown(dumps[6]["dump"]), ElementsAre(false, true, false));

    const json& paused = dumps[7]["dump"];
    EXPECT_THAT(panelsShown(paused), ElementsAre(false, false, true));
    EXPECT_EQ(at(paused, {"PausePanel", "Card", "InfoText"})["components"]["Text"]["text"], "进入游戏");
    EXPECT_EQ(dumps[8]["dump"]["components"]["SDK"]["timeScale"], 1);
    const double tapped = 2.0 / 60, shown = firstCallTime(r, "ShowOPPO");
    EXPECT_NEAR(shown - tapped, 2.0, 0.05) << "two real seconds from the start of the load";
    EXPECT_LT(firstCallTime(r, "ShowOPPO"), firstCallTime(r, "ShowVIVO") + 1e-9);
    const auto calls = hostCalls(r);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowOPPO"), 1);
    EXPECT_THAT(panelsShown(dumps[9]["dump"]), ElementsAre(false, false, false)) << "继续游戏 closes it";
}

TEST(FrontCanvasScenario, LoadingTheStartSceneAgainLeavesTheFirstCanvasTheOnlyOneWithItsPanelsClosed) {
    const ScriptResult r = runScript(kJustLeft + R"(
        load 0
        tap StartBtn
        wait 2.5
        load 0
        frames 2
        dump Orv_Canvas
        tap StartBtn
    )");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 1u);
    const json& canvas = dumps[0]["dump"];
    EXPECT_TRUE(canvas["components"]["Orv_CanvasController"]["isInstance"]);
    EXPECT_THAT(panelsShown(canvas), ElementsAre(false, false, false));
    // The second canvas's home panel went with it at the end of its first frame.
    ASSERT_EQ(r.withKey("error").size(), 1u);
    EXPECT_THAT(r.withKey("error")[0]["error"].get<std::string>(), ::testing::HasSubstr("StartBtn"));
}

// ---------------------------------------------------------------- music

json musicOf(const ScriptResult& r, std::size_t dump) { return r.withKey("dump").at(dump)["dump"]["components"]["Orv_BgmManager"]; }

TEST(MusicScenario, AFirstRunPlaysAndStoresTheSwitchOtherStoredValuesStartSilent) {
    const struct {
        const char* stored;
        bool playing;
    } cases[] = {{nullptr, true}, {"0", false}, {"2", false}, {"-1", false}, {"1", true}};
    for (const auto& c : cases) {
        const std::string set = c.stored ? std::string("set-int BGM_TYPE ") + c.stored + "\n" : "";
        const ScriptResult r = runScript(set + "load 0\nframes 1\ndump \"Orv_BGM Manager\"\nsettings\n");
        const std::string label = c.stored ? c.stored : "absent";
        EXPECT_EQ(musicOf(r, 0)["playing"], c.playing) << label;
        EXPECT_EQ(r.lastSettings()["BGM_TYPE"], c.playing ? 1 : 0) << label;
        EXPECT_FLOAT_EQ(musicOf(r, 0)["volume"].get<float>(), 0.6f) << label;
    }
}

TEST(MusicScenario, TheSettingsViewSwitchesAndSetsTheVolumeAndBothHoldAfterARestart) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-music-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    options.session.host = app::GameSession::HostKind::Script;
    const ScriptResult first = runScript(kJustLeft + R"(
        load 0
        load 1
        tap SettingBtn
        dump SettingView/Card/VolumeText
        tap SettingView/Card/VolumeSlider
        dump SettingView/Card/VolumeText
        dump "Orv_BGM Manager"
        tap SettingView/Card/BGMToggle
        dump "Orv_BGM Manager"
        tap SettingView/Card/BGMToggle
        pause
        dump "Orv_BGM Manager"
        resume
        dump "Orv_BGM Manager"
        settings
        quit
    )",
                                     options);
    ASSERT_EQ(first.status, 0);
    const auto dumps = first.withKey("dump");
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_EQ(at(dumps[0]["dump"], {"Text"})["components"]["Text"]["text"], "音量：6");
    // A tap on the bar's middle: step 5 of 10.
    EXPECT_EQ(at(dumps[1]["dump"], {"Text"})["components"]["Text"]["text"], "音量：5");
    EXPECT_FLOAT_EQ(musicOf(first, 2)["volume"].get<float>(), 0.5f);
    EXPECT_FALSE(musicOf(first, 3)["playing"]);
    const auto logs = first.logs();
    const auto off = std::find(logs.begin(), logs.end(), "BGM 关闭");
    ASSERT_NE(off, logs.end());
    EXPECT_NE(std::find(off, logs.end(), "BGM 开启"), logs.end());
    EXPECT_FALSE(musicOf(first, 4)["playing"]) << "silent while the app is paused";
    EXPECT_TRUE(musicOf(first, 5)["playing"]) << "off then on again; resumes with the app";
    EXPECT_EQ(first.lastSettings()["BGM_TYPE"], 1);
    EXPECT_EQ(first.lastSettings()["BGM_VOLUME_TYPE"], 5);

    const ScriptResult again = runScript("load 0\nframes 1\ndump \"Orv_BGM Manager\"\n", options);
    EXPECT_TRUE(musicOf(again, 0)["playing"]);
    EXPECT_FLOAT_EQ(musicOf(again, 0)["volume"].get<float>(), 0.5f) << "the stored volume from the first note";
    std::filesystem::remove_all(folder);
}

TEST(MusicScenario, TheMusicSwitchReadsOnOrOffFromTheStoredChoiceAndFromEachTap) {
    for (const int stored : {1, 0}) {
        const ScriptResult r = runScript(kJustLeft + "set-int BGM_TYPE " + std::to_string(stored) +
                                         "\nload 0\nframes 1\nload 1\ntap SettingBtn\ndump SettingView/Card/BGMToggle\n"
                                         "tap SettingView/Card/BGMToggle\nframes 1\ndump SettingView/Card/BGMToggle\n");
        ASSERT_EQ(r.status, 0);
        const auto dumps = r.withKey("dump");
        ASSERT_EQ(dumps.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const bool on = (stored == 1) != (i == 1);
            const json& toggle = dumps[i]["dump"];
            EXPECT_EQ(toggle["components"]["Toggle"]["isOn"], on) << stored << " " << i;
            EXPECT_EQ(at(toggle, {"On"})["active"], on) << stored << " " << i;
            EXPECT_EQ(at(toggle, {"Off"})["active"], !on) << stored << " " << i;
            EXPECT_EQ(at(toggle, {on ? "On" : "Off", "Words", "Text"})["components"]["Text"]["text"], on ? "开" : "关");
        }
    }
}

// ---------------------------------------------------------------- tips and the pause panel

TEST(TipScenario, InTheGameHealthTipsComeEveryHalfHourOfPlayAndNotWhileThePausePanelHoldsTime) {
    const ScriptResult r = runScript(kJustLeft + R"(
        load 1
        wait 1799.9
        dump Orv_PausePanelManager/TipPanel
        wait 0.2
        dump Orv_PausePanelManager/TipPanel
        tap Orv_PausePanelManager/TipPanel/Button
        dump SDK
        tap Orv_PausePanelManager/Orv_PausePanel/Button
        wait 1.8
        dump Orv_PausePanelManager/Orv_PausePanel
        wait 0.2
        tap Orv_PausePanelManager/Orv_PausePanel/Button
        dump Orv_PausePanelManager
        dump SDK
        wait 1799.5
        dump Orv_PausePanelManager/TipPanel
        wait 40
        dump Orv_PausePanelManager/TipPanel
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 8u);
    EXPECT_FALSE(dumps[0]["dump"]["active"]);
    EXPECT_TRUE(dumps[1]["dump"]["active"]);
    EXPECT_EQ(at(dumps[1]["dump"], {"Text"})["components"]["Text"]["text"], "健康游戏提醒：请合理安排游戏时间。");
    EXPECT_EQ(dumps[2]["dump"]["components"]["SDK"]["timeScale"], 0);
    EXPECT_TRUE(dumps[3]["dump"]["active"]) << "its button takes no click in the first 2 real seconds";
    const json& manager = dumps[4]["dump"];
    EXPECT_FALSE(at(manager, {"Orv_PausePanel"})["active"]);
    EXPECT_FALSE(at(manager, {"TipPanel"})["active"]);
    EXPECT_EQ(dumps[5]["dump"]["components"]["SDK"]["timeScale"], 1);
    // The next tip is due half an hour of game time after the first; the 2 frozen seconds do not count.
    EXPECT_FALSE(dumps[6]["dump"]["active"]);
    EXPECT_TRUE(dumps[7]["dump"]["active"]);
    const auto calls = hostCalls(r);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowOPPO"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowVIVO"), 1);
}

TEST(TipScenario, TheHostsTipReachesTheOneTextForm) {
    const ScriptResult r = runScript(kJustLeft + "load 1\nframes 1\nmessage Orv_PausePanelManager ShowTip \"来自宿主\"\ndump Orv_PausePanelManager/TipPanel\n");
    const json& tip = r.lastDump();
    EXPECT_TRUE(tip["active"]);
    EXPECT_EQ(at(tip, {"Text"})["components"]["Text"]["text"], "来自宿主");
}

TEST(TipScenario, TheTimedTipCountsDownInGameSecondsOpensThePausePanelAndComesBackEvery48) {
    // Its own scene: no scene of the game places it. The front canvas comes along from the start.
    const ScriptResult r = runScript(kJustLeft + R"(
        load 0
        frames 1
        load 6
        wait 59.9
        dump TipTimer/TipPanel
        wait 0.2
        dump TipTimer/TipPanel
        wait 1
        dump TipTimer/TipPanel
        wait 1
        dump TipTimer/TipPanel
        wait 1
        dump TipTimer/TipPanel
        tap TipTimer/TipPanel/ConfirmBtn
        dump TipTimer/TipPanel
        dump Orv_Canvas/PausePanel
        wait 2
        tap ContinueBtn
        wait 42.7
        dump TipTimer/TipPanel
        wait 0.2
        dump TipTimer/TipPanel
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 9u);
    auto caption = [&](std::size_t i) { return at(dumps[i]["dump"], {"ConfirmBtn", "Text"})["components"]["Text"]["text"]; };
    auto clickable = [&](std::size_t i) { return at(dumps[i]["dump"], {"ConfirmBtn"})["components"]["Button"]["enabled"]; };
    EXPECT_FALSE(dumps[0]["dump"]["active"]);
    EXPECT_TRUE(dumps[1]["dump"]["active"]);
    EXPECT_EQ(caption(1), "3");
    EXPECT_EQ(caption(2), "2");
    EXPECT_EQ(caption(3), "1");
    EXPECT_FALSE(clickable(3));
    EXPECT_EQ(caption(4), "确认");
    EXPECT_TRUE(clickable(4));
    EXPECT_FALSE(dumps[5]["dump"]["active"]);
    EXPECT_TRUE(dumps[6]["dump"]["active"]);
    EXPECT_EQ(at(dumps[6]["dump"], {"Card", "InfoText"})["components"]["Text"]["text"], "继续游戏");
    EXPECT_FALSE(dumps[7]["dump"]["active"]);
    EXPECT_TRUE(dumps[8]["dump"]["active"]) << "48 game seconds after the first";
}

TEST(TipScenario, ThePausePanelShowsAPromoWholeAtItsPaintedSizeAndItsButtonGreyUntilItTakesTaps) {
    const ScriptResult r = runScript(kJustLeft + R"(
        load 1
        frames 1
        message Orv_PausePanelManager ShowTip "休息一下"
        tap Orv_PausePanelManager/TipPanel/Button
        dump Orv_PausePanelManager/Orv_PausePanel
        wait 2.1
        dump Orv_PausePanelManager/Orv_PausePanel/Button
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const json& pause = dumps[0]["dump"];
    EXPECT_TRUE(pause["active"]);
    const json& promo = at(pause, {"Promo"})["components"];
    EXPECT_THAT(promo["Image"]["spriteName"].get<std::string>(), ::testing::StartsWith(content::sprites::kPromoPrefix));
    EXPECT_TRUE(promo["Image"]["preserveAspect"]) << "fitted inside, never stretched";
    EXPECT_EQ(promo["Rect"]["width"], content::sprites::kPromoWidth) << "shown at the size it is painted";
    EXPECT_EQ(promo["Rect"]["height"], content::sprites::kPromoHeight);
    EXPECT_EQ(pause["components"]["Image"]["spriteName"], "") << "the panel itself only dims the game";
    EXPECT_FALSE(at(pause, {"Button"})["components"]["Button"]["interactable"]) << "greyed while it ignores taps";
    EXPECT_TRUE(dumps[1]["dump"]["components"]["Button"]["interactable"]);
}

// ---------------------------------------------------------------- account and information buttons

TEST(AccountScenario, InformationButtonsAskWhenShownAndOnlyAnExactMinusOneHidesThem) {
    const struct {
        const char* value;
        bool hidden;
    } cases[] = {{"-1", true}, {"-1 ", false}, {"隐藏", false}, {"", false}, {"1", false}};
    for (const auto& c : cases) {
        const std::string v = c.value;
        const ScriptResult r = runScript(kJustLeft + "load 1\ntap SettingBtn\nmessage Orv_MoreGameManager setMoreGame \"" + v +
                                         "\"\nmessage Orv_PolicyManager setPolicy \"" + v + "\"\nmessage Orv_EmailManager setEmail \"" +
                                         v + "\"\ndump SettingView/Card\n");
        const json& card = r.lastDump();
        for (const char* name : {"Orv_MoreGameManager", "Orv_PolicyManager"})
            EXPECT_EQ(at(card, {name})["active"], !c.hidden) << name << " \"" << v << "\"";
        EXPECT_EQ(at(card, {"MailArea", "Orv_EmailManager"})["active"], !c.hidden) << v;
        if (!c.hidden) {
            EXPECT_EQ(at(card, {"MailArea", "Orv_EmailManager", "Text"})["components"]["Text"]["text"],
                      "客服邮箱：" + v + "@spinyard.example");
        }
        const auto calls = r.withKey("host");
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[calls.size() - 1]["args"], json::array({"Orv_EmailManager", "setEmail", "1234567890"}));
    }
}

TEST(AccountScenario, WithoutAHostTheRequestsLogTheirLinesAndTheMailTextKeepsItsSetUp) {
    app::ScriptRunner::Options options;
    options.session.host = app::GameSession::HostKind::None;
    const ScriptResult r = runScript(kJustLeft + "load 1\ntap SettingBtn\ndump SettingView/Card/MailArea\n", options);
    const auto logs = r.logs();
    for (const char* line : {"接口：SetEmail()没有实现",
                             "接口：SetMoreGame(String GameObjectName,String Method,String CallbackValue)没有实现",
                             "接口：SetPolicy(String GameObjectName,String Method,String CallbackValue)没有实现"})
        EXPECT_EQ(std::count(logs.begin(), logs.end(), line), 1) << line;
    EXPECT_EQ(at(r.lastDump(), {"Orv_EmailManager", "Text"})["components"]["Text"]["text"], "客服邮箱：1234567890@spinyard.example");
}

TEST(AccountScenario, APressOpensThePageBeforeTheRelease) {
    for (const char* name : {"Orv_MoreGameManager", "Orv_PolicyManager"}) {
        const ScriptResult r = runScript(kJustLeft + "load 1\ntap SettingBtn\npress " + name + "\nsettings\nup\n");
        const std::string page = std::string(name) == "Orv_MoreGameManager" ? "MoreGame" : "Policy";
        std::size_t settingsAt = 0, pageAt = 0;
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            if (r.lines[i].contains("settings")) settingsAt = i;
            if (r.lines[i].contains("host") && r.lines[i]["host"] == page) pageAt = i;
        }
        EXPECT_GT(pageAt, 0u) << name;
        EXPECT_LT(pageAt, settingsAt) << name;
    }
}

TEST(AccountScenario, LoggingOutAsksFirstThenClearsEveryKeyAndStartsAgainAsAFirstStart) {
    const ScriptResult r = runScript(kJustLeft + R"(
        set-int level 12
        set-int Point_1 5
        set-str numCoin "1234"
        load 0
        load 1
        tap SettingBtn
        tap Orv_LogOutButton
        dump SettingView/LogOutConfirm
        tap SettingView/LogOutConfirm/Card/CancelBtn
        dump SettingView/LogOutConfirm
        tap Orv_LogOutButton
        tap SettingView/LogOutConfirm/Card/ConfirmBtn
        message Orv_LogOutButton CleanPackageCallBack ""
        frames 3
        settings
        dump StartScene
        load 1
        dump GameCtrl
        quit
        settings
        reports
    )");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 4u);
    std::vector<std::string> events;
    for (const auto& report : r.last("reports")) events.push_back(report["event"]);
    EXPECT_THAT(events, ElementsAre("start", "start", "quit")) << "the fresh app reports its own start, then the quit";
    EXPECT_TRUE(dumps[0]["dump"]["active"]);
    EXPECT_FALSE(dumps[1]["dump"]["active"]);
    const auto calls = hostCalls(r);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CleanPackageData"), 1) << "asked once, after 确定";

    const auto settings = r.withKey("settings");
    ASSERT_EQ(settings.size(), 2u);
    // Only what the fresh start scene writes on its own: the music switch.
    EXPECT_EQ(settings[0]["settings"], json::parse(R"({"BGM_TYPE":1})"));
    EXPECT_EQ(dumps[2]["dump"]["name"], "StartScene");
    EXPECT_EQ(dumps[3]["dump"]["components"]["GameCtrl"]["level"], 7) << "a first start";
    const json& after = settings[1]["settings"];
    EXPECT_EQ(after.value("level", -1), 7);
    EXPECT_FALSE(after.contains("Point_1") && after["Point_1"] == 5);
    EXPECT_NE(after.value("numCoin", std::string()), "1234");
}

TEST(AccountScenario, AFailedLogOutLogsItsHintAndChangesNothing) {
    app::ScriptRunner::Options options;
    options.session.host = app::GameSession::HostKind::None;
    const ScriptResult r = runScript(kJustLeft + R"(
        set-int level 12
        load 1
        tap SettingBtn
        tap Orv_LogOutButton
        tap SettingView/LogOutConfirm/Card/ConfirmBtn
        settings
    )",
                                     options);
    const auto logs = r.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(),
                         "CleanPackageData\n如果游戏内有需要因此清理的游戏数据，请回调(\"Orv_LogOutButton\",\"CleanPackageCallBack\",\"\")"),
              1);
    EXPECT_EQ(r.lastSettings()["level"], 12);
}

} // namespace
