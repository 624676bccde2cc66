#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptHarness.h"

using nlohmann::json;
using Calls = std::vector<std::string>;

namespace {

// The ads check scene, loaded on its own and given a frame to lay its canvas out.
const std::string kAdsCheck = "load 4\nframes 2\n";
const char* const kPanel = "OrvTestCanvas/Panel";

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The times at which a log line was written.
std::vector<double> timesOf(const ScriptResult& r, const std::string& line) {
    std::vector<double> out;
    for (const auto& l : r.withKey("log"))
        if (l["log"] == line) out.push_back(l["t"]);
    return out;
}

float widthOf(const json& dump) { return dump["components"]["Rect"]["width"]; }

struct ClickCase {
    const char* what;
    const char* script;
    Calls calls;
};

void expectCalls(const std::vector<ClickCase>& cases) {
    for (const ClickCase& c : cases) {
        const ScriptResult r = runScript(kAdsCheck + c.script);
        EXPECT_EQ(r.status, 0) << c.what;
        EXPECT_EQ(hostCalls(r), c.calls) << c.what;
    }
}

} // namespace

TEST(AdsScene, EachClickAsksForTheAdsOfTheGroupsHoldingItsName) {
    expectCalls({
        {"no group, clicked twice", "tap PlainBtn\ntap PlainBtn\n", {"ShowADOnAnyWhere", "ShowADOnAnyWhere"}},
        {"group 7", "tap NoAdBtn\n", {}},
        {"group 5", "tap PlayBtn\n", {"ShowADOnPlay"}},
        {"group 1", "tap OppoBtn\n", {"ShowOPPO", "ShowADOnAnyWhere"}},
        {"group 4 asks for the interstitial test by its host name", "tap TableBtn\n",
         {"ShowTestChaPing", "ShowADOnAnyWhere"}},
        {"group 6 asks only for its video", "tap RewardBtnA\n", {"ShowVideo"}},
        {"a toggle switched off and on again", "tap CheckToggle\ntap CheckToggle\n",
         {"ShowADOnAnyWhere", "ShowADOnAnyWhere"}},
    });
}

TEST(AdsScene, KeysHeldDuringAClickMoveTheNameBeforeTheChecks) {
    expectCalls({
        {"A and N add to group 0 on that same click", "hold A N\ntap PlainBtn\nunhold A N\ntap PlainBtn\n",
         {"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere", "ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}},
        {"T and D take a name out of group 7", "hold T D\ntap NoAdBtn\nunhold T D\ntap NoAdBtn\n",
         {"ShowADOnAnyWhere", "ShowADOnAnyWhere"}},
        {"T and D take a name out of group 1", "hold T D\ntap OppoBtn\nunhold T D\n", {"ShowADOnAnyWhere"}},
        {"H and D add to group 7, which silences it", "hold H D\ntap PlainBtn\nunhold H D\ntap PlainBtn\n", {}},
        {"T and P add group 5 beside group 1", "hold T P\ntap OppoBtn\nunhold T P\n", {"ShowOPPO", "ShowADOnPlay"}},
        {"one key alone changes nothing", "hold A\ntap PlainBtn\nunhold A\n", {"ShowADOnAnyWhere"}},
    });
}

TEST(AdsScene, GroupChangesLastAcrossScenesButNotIntoTheNextStart) {
    const ScriptResult edited = runScript("load 0\n" + kAdsCheck + "hold H D\ntap PlainBtn\nunhold H D\nload 0\n" + kAdsCheck +
                                          "tap PlainBtn\n");
    EXPECT_EQ(hostCalls(edited), Calls{});
    const ScriptResult next = runScript(kAdsCheck + "tap PlainBtn\n");
    EXPECT_EQ(hostCalls(next), Calls{"ShowADOnAnyWhere"});
}

TEST(AdsScene, OnlyTheLastOfTwoVideoRequestsIsRewardedAndOnlyOnce) {
    const ScriptResult r = runScript(kAdsCheck +
                                     "tap RewardBtnA\ntap RewardBtnB\n"
                                     "message Orv_RewardManager RewardCallBack\n"
                                     "message Orv_RewardManager RewardCallBack \"again\"\n");
    const auto calls = r.withKey("host");
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_EQ(call["host"], "ShowVideo");
        EXPECT_EQ(call["args"], json::parse(R"(["Orv_RewardManager", "RewardCallBack", ""])"));
    }
    const auto logs = r.logs();
    EXPECT_EQ(count(logs, "激励管理器已就绪"), 1);
    EXPECT_EQ(count(logs, "AdsCheck reward A"), 0);
    EXPECT_EQ(count(logs, "AdsCheck reward B"), 1);
}

TEST(AdsScene, WithoutAHostEveryAskLogsItsFailureLineOnceAndNoRewardComes) {
    const ScriptResult r = runScript(kAdsCheck + "host-missing *\ntap PlainBtn\ntap PlainBtn\ntap OppoBtn\ntap RewardBtnA\n");
    const auto logs = r.logs();
    EXPECT_EQ(count(logs, "接口：ShowADOnAnyWhere()没有实现"), 3);
    EXPECT_EQ(count(logs, "接口：ShowOPPO()没有实现"), 1);
    EXPECT_EQ(count(logs, "接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现"), 1);
    for (const auto& call : r.withKey("host")) EXPECT_FALSE(call["ok"]) << call;
    EXPECT_EQ(count(logs, "AdsCheck reward A"), 0);
}

TEST(AdsScene, AdHandlersHoldAndReleaseTheirOwnTime) {
    const ScriptResult r = runScript(kAdsCheck +
                                     "message SDK onRewardedVideoShownEvent\ndump SDK\n"
                                     "message SDK OnAdClose\ndump SDK\n"
                                     "message SDK OnHideGamo False\ndump SDK\n"
                                     "message SDK OnHideGamo True\ndump SDK\n");
    std::vector<float> scales;
    for (const auto& d : r.withKey("dump")) scales.push_back(d["dump"]["components"]["SDK"]["timeScale"]);
    EXPECT_EQ(scales, (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(count(r.logs(), "---------------------------------------OnAdClose"), 1);

    // A host that ends a video with its closed event alone leaves the game running.
    const ScriptResult closed = runScript(kAdsCheck +
                                          "message SDK onRewardedVideoShownEvent\ndump SDK\n"
                                          "message SDK onRewardedVideoClosedEvent\nwait 1\ndump SDK\n");
    scales.clear();
    for (const auto& d : closed.withKey("dump")) scales.push_back(d["dump"]["components"]["SDK"]["timeScale"]);
    EXPECT_EQ(scales, (std::vector<float>{0, 1}));
    EXPECT_TRUE(closed.lastDump()["components"]["SDK"]["timeHolds"].empty());
}

TEST(AdsScene, APausePanelsHoldOnTimeOutlastsEveryEventOfAnAd) {
    // The first health tip comes after half an hour of game time; its button opens the pause panel.
    const ScriptResult r = runScript(kJustLeft + "load 1\nwait 1800.1\ntap Orv_PausePanelManager/TipPanel/Button\ndump SDK\n"
                                                 "message SDK OnAdShowSuccess\nmessage SDK onRewardedVideoShownEvent\n"
                                                 "message SDK onRewardedVideoClosedEvent\nmessage SDK OnAdClose\nwait 2\ndump SDK\n"
                                                 "tap Orv_PausePanelManager/Orv_PausePanel/Button\ndump SDK\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 3u);
    for (int i : {0, 1}) {
        const auto& sdk = dumps[static_cast<std::size_t>(i)]["dump"]["components"]["SDK"];
        EXPECT_EQ(sdk["timeScale"], 0) << i;
        EXPECT_EQ(sdk["timeHolds"], nlohmann::json::array({"Orv_PausePanel"})) << i;
    }
    EXPECT_EQ(dumps[2]["dump"]["components"]["SDK"]["timeScale"], 1) << "closing the panel lets time go on";
}

TEST(AdsScene, AScanWaitsForItsSceneToFinishLoadingAndRunsOncePerScene) {
    const ScriptResult r = runScript("load 0\nwait 1\nload 4\nwait 1\n");
    const auto checks = timesOf(r, "检测场景加载是否完成");
    const auto start = timesOf(r, "新场景已加载，场景名字Start");
    const auto check = timesOf(r, "新场景已加载，场景名字AdsCheck");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(check.size(), 1u);
    // Made while its scene is built: checked at once and when it has loaded (then scanned),
    // then again 0.5 s later; each later scene once, when it has loaded.
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_EQ(checks[0], start[0]);
    EXPECT_EQ(checks[1], start[0]);
    EXPECT_NEAR(checks[2] - start[0], 0.5, 0.02);
    EXPECT_EQ(checks[3], check[0]);
    // The copy of the ad object in the later scene removes itself: one scanner answers.
    const ScriptResult clicks = runScript("load 0\n" + kAdsCheck + "tap PlainBtn\n");
    EXPECT_EQ(hostCalls(clicks), Calls{"ShowADOnAnyWhere"});
}

TEST(AdsScene, AControlMadeAfterTheScanIsWiredOnlyByARefresh) {
    const ScriptResult r = runScript(kAdsCheck +
                                     "tap LateBtn\n"
                                     "tap RefreshBtn\nwait 0.8\ntap LateBtn\n"
                                     "wait 0.3\ntap LateBtn\ntap PlainBtn\n");
    // The refresh button is in no ad-free group: it asks for the anywhere ad as well.
    EXPECT_EQ(hostCalls(r), (Calls{"ShowADOnAnyWhere", "ShowADOnAnyWhere", "ShowADOnAnyWhere"}));
    const auto refreshed = timesOf(r, "更新列表");
    ASSERT_EQ(refreshed.size(), 1u);
    const auto calls = r.withKey("host");
    EXPECT_GT(calls[1]["t"].get<double>() - refreshed[0], 1.0);
}

TEST(AdsScene, TheTestPanelSlidesOutInGameTimeAndThenOnlyChangesItsText) {
    const ScriptResult r = runScript(kAdsCheck +
                                     "tap TouchCube\n" + "dump " + kPanel + "\nwait 0.5\ndump " + kPanel +
                                     "\nwait 0.6\ndump " + kPanel + "\ntap PlainBtn\nframes 1\ndump " + kPanel + "\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_LT(widthOf(dumps[0]["dump"]), 10.0f);
    const float halfway = widthOf(dumps[1]["dump"]);
    EXPECT_GT(halfway, 20.0f);
    EXPECT_LT(halfway, 80.0f);
    EXPECT_EQ(widthOf(dumps[2]["dump"]), 92.5f);
    EXPECT_EQ(dumps[2]["dump"]["components"]["Rect"]["height"], 300.0f);
    EXPECT_EQ(widthOf(dumps[3]["dump"]), 92.5f);
    const json& text = dumps[3]["dump"]["children"][0]["components"]["Text"]["text"];
    EXPECT_EQ(text, "2你点击到了这些按钮：\n");
    EXPECT_EQ(dumps[2]["dump"]["children"][0]["components"]["Text"]["text"], "1你点击到了这些按钮：\nTouchCube;\n");
    // The touched object went through the ad decision like a clicked button.
    EXPECT_EQ(hostCalls(r), (Calls{"ShowADOnAnyWhere", "ShowADOnAnyWhere"}));
}

TEST(AdsScene, TheTestPanelStandsStillWhileGameTimeIsStopped) {
    const ScriptResult r = runScript(kAdsCheck + "message SDK onRewardedVideoShownEvent\ntap TouchCube\nwait 2\ndump " +
                                     kPanel + "\nmessage SDK OnAdClose\nwait 1.1\ndump " + kPanel + "\n");
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(widthOf(dumps[0]["dump"]), 5.0f);
    EXPECT_EQ(widthOf(dumps[1]["dump"]), 92.5f);
}

TEST(AdsScene, KeysReportTheCamerasAndCloseThePanel) {
    const ScriptResult r = runScript(kAdsCheck + "key P\nwait 1.1\ndump " + kPanel + "\nkey L\nwait 1.1\ndump " + kPanel + "\n");
    EXPECT_EQ(count(r.logs(), "Camera 1 Name:TouchCamera"), 1);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["children"][0]["components"]["Text"]["text"], "正在使用的摄像机们为：\nTouchCamera;");
    EXPECT_EQ(widthOf(dumps[0]["dump"]), 92.5f);
    EXPECT_EQ(widthOf(dumps[1]["dump"]), 5.0f);
    EXPECT_EQ(hostCalls(r), Calls{});
}

TEST(AdsScene, HostMessagesRunOnlyRegisteredHandlersAndUnknownOnesLogOneLine) {
    const ScriptResult r = runScript(kAdsCheck + "wait 1\n" +
                                     "message Nobody RewardCallBack\n"
                                     "message Orv_ADManager ClickEvent PlainBtn\n"
                                     "message SDK CloseAllView\n"
                                     "message Orv_RewardManager RewardCallBack\n"
                                     "message SDK OnAdRewardSuccess \"'); DROP TABLE settings; --\"\n");
    EXPECT_EQ(hostCalls(r), Calls{});
    std::vector<std::string> after;
    for (const auto& line : r.withKey("log"))
        if (line["t"].get<double>() > 1.0) after.push_back(line["log"]);
    EXPECT_EQ(after, (std::vector<std::string>{
                         "message RewardCallBack for \"Nobody\": no active object of that name",
                         "message ClickEvent for \"Orv_ADManager\": no receiver",
                         "message CloseAllView for \"SDK\": no receiver",
                         "message RewardCallBack for \"Orv_RewardManager\": no active object of that name",
                         "---------------------------------------OnAdRewardSuccess",
                     }));
}
