#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

// Music off, so what is measured is the game's effects alone.
const std::string kQuiet = kJustLeft + "set-int BGM_TYPE 0\n";

// The levels of each `sound` line, in order.
std::vector<json> soundLevels(const ScriptResult& r) {
    std::vector<json> out;
    for (const auto& l : r.withKey("sound")) out.push_back(l["sound"]);
    return out;
}

} // namespace

TEST(SoundScenario, MergeSoundsWhereItHappensAndPauseSilencesTheGame) {
    const ScriptResult r = runScript(kQuiet +
                                     "set-int Point_1 1\nset-int Point_2 1\nload 1\nframes 20\nsound\n"
                                     "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n"
                                     "frames 10\nsound\n"
                                     // The spinner pays while paused: nothing is heard of it, then or later.
                                     "pause\nwait 4\nsound\nresume\nframes 5\nsound\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto levels = soundLevels(r);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0]["peak"], 0.0) << "nothing has happened yet";
    EXPECT_GT(levels[1]["rms"].get<double>(), 0.02) << "the merge";
    EXPECT_EQ(levels[2]["peak"], 0.0) << "paused";
    EXPECT_NEAR(levels[2]["seconds"].get<double>(), 4.0, 0.05);
    EXPECT_EQ(levels[3]["peak"], 0.0) << "what happened while paused does not ring on after";
}

// Which of the game's effects are sounding, by name, from a dump of its SoundCtrl.
std::vector<std::string> sounding(const json& soundCtrl) {
    std::vector<std::string> out;
    for (const auto& effect : soundCtrl["children"])
        if (effect["components"]["AudioSource"]["isPlaying"] == true) out.push_back(effect["name"]);
    return out;
}

// Each event of the game makes its own sound, and the mix carries it.
TEST(SoundScenario, EveryKindOfEventSoundsItsOwnEffect) {
    struct Case {
        const char* effect;
        std::string setUp;
        std::string action;
    };
    const std::string merge = "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n";
    const std::vector<Case> cases{
        {"Click", "", "tap StoreBtn\n"},
        {"BoxLand", "set-int isHelp 7\n", "wait 10.6\n"},
        {"BoxOpen", "set-int Point_1 0\n", "tap GameCtrl/LandingPoints/Point1/Box\nframes 12\n"},
        {"Coin", "set-int Point_1 1\n", "wait 3.1\n"},
        {"Purchase", "set-str numCoin \"1000\"\n", "tap StoreBtn\nwait 0.3\ntap Goods_2/BuyBtn\n"},
        {"Sorry", "", "tap StoreBtn\nwait 0.3\ntap Goods_2/BuyBtn\n"},
        {"Merge", "set-int Point_1 1\nset-int Point_2 1\n", merge},
        {"NewRecord", "set-int MaxID 10\nset-int Point_1 10\nset-int Point_2 10\n", merge + "wait 0.3\n"},
        {"BoostStart", "", "tap VideoBtn\nmessage Orv_RewardManager RewardCallBack \"\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        const ScriptResult r = runScript(kQuiet + c.setUp + "load 1\nframes 5\nsound\n" + c.action +
                                         "dump GameCtrl/SoundCtrl\nsound\nquit\n");
        ASSERT_EQ(r.status, 0);
        const auto levels = soundLevels(r);
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0]["peak"], 0.0);
        EXPECT_GT(levels[1]["peak"].get<double>(), 0.05);
        const auto effects = sounding(r.lastDump());
        EXPECT_NE(std::find(effects.begin(), effects.end(), c.effect), effects.end()) << testing::PrintToString(effects);
    }
}

// The effects sit under the music: each plays below the music's volume.
TEST(SoundScenario, EffectsMixUnderTheMusic) {
    const ScriptResult r = runScript(kJustLeft +
                                     "set-int isHelp 7\nset-int Point_1 1\nset-int Point_2 1\nload 0\nframes 10\n"
                                     "tap StartBtn\nwait 3\ndump \"Orv_BGM Manager\"\ndump GameCtrl/SoundCtrl\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const json& music = dumps[0]["dump"]["components"]["AudioSource"];
    ASSERT_EQ(music["isPlaying"], true);
    const double musicVolume = music["volume"];
    for (const auto& effect : dumps[1]["dump"]["children"]) {
        SCOPED_TRACE(effect["name"].get<std::string>());
        EXPECT_LT(effect["components"]["AudioSource"]["volume"].get<double>(), musicVolume);
        EXPECT_EQ(effect["components"]["AudioSource"]["ignoreListenerPause"], false) << "a pause panel silences it";
    }
}

// The shell's buttons in the game scene click like the game's: the gear is one of the game's
// buttons, the settings view's close button one of the shell's.
TEST(SoundScenario, ShellButtonsClickLikeTheGamesButtons) {
    const ScriptResult r = runScript(kQuiet +
                                     "load 1\nframes 5\ntap SettingBtn\nframes 2\ndump GameCtrl/SoundCtrl\n"
                                     "tap SettingView/Card/CloseBtn\nframes 2\ndump GameCtrl/SoundCtrl\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["SoundCtrl"]["played"]["Click"], 1);
    EXPECT_EQ(dumps[1]["dump"]["components"]["SoundCtrl"]["played"]["Click"], 2);
}

// While the host shows a rewarded video (shown event to closed event) or hides the game, the
// game is not heard; the music is heard again the moment either ends.
TEST(SoundScenario, ARewardedVideoAndAHiddenGameAreSilent) {
    struct Case {
        const char* what;
        std::string start, end;
    };
    const std::vector<Case> cases{
        {"a rewarded video", "message SDK onRewardedVideoShownEvent \"\"\n", "message SDK onRewardedVideoClosedEvent \"\"\n"},
        {"a video ended by the ad's close", "message SDK onRewardedVideoShownEvent \"\"\n", "message SDK OnAdClose \"\"\n"},
        {"the host hiding the game", "message SDK OnHideGamo \"false\"\n", "message SDK OnHideGamo \"true\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptResult r = runScript(kJustLeft +
                                         "load 0\nframes 10\ntap StartBtn\nwait 3\ntap ContinueBtn\nwait 1\nsound\n" +
                                         c.start + "wait 2\nsound\ndump SDK\n" + c.end + "wait 1\nsound\nquit\n");
        ASSERT_EQ(r.status, 0);
        const auto levels = soundLevels(r);
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_GT(levels[0]["peak"].get<double>(), 0.05) << "the music before";
        EXPECT_EQ(levels[1]["peak"], 0.0) << "silent meanwhile";
        EXPECT_GT(levels[2]["peak"].get<double>(), 0.05) << "the music after";
        EXPECT_FALSE(r.lastDump()["components"]["SDK"]["silenceHolds"].empty());
    }
}

// The coin tick comes several times a second on a full board: it sits well under a merge, at
// most half as loud, over windows of the same length.
TEST(SoundScenario, TheCoinTickIsAtMostHalfAsLoudAsAMerge) {
    const std::string merge = "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n";
    const ScriptResult coin = runScript(kQuiet + "set-int Point_1 1\nload 1\nwait 2.9\nsound\nwait 0.8\nsound\nquit\n");
    // A level already reached, so it is the merge alone.
    const ScriptResult merged =
        runScript(kQuiet + "set-int MaxID 5\nset-int Point_1 1\nset-int Point_2 1\nload 1\nwait 1\nsound\n" + merge + "wait 0.5\nsound\nquit\n");
    const auto coinLevels = soundLevels(coin), mergeLevels = soundLevels(merged);
    ASSERT_EQ(coinLevels.size(), 2u);
    ASSERT_EQ(mergeLevels.size(), 2u);
    const json &tick = coinLevels[1], &whoosh = mergeLevels[1];
    EXPECT_NEAR(tick["seconds"].get<double>(), whoosh["seconds"].get<double>(), 0.02);
    EXPECT_GT(tick["peak"].get<double>(), 0.0) << "the coin is still heard";
    EXPECT_LE(tick["peak"].get<double>(), whoosh["peak"].get<double>() / 2);
    EXPECT_LE(tick["rms"].get<double>(), whoosh["rms"].get<double>() / 2);
}

// A merge into a level never reached before plays a fanfare of its own over the merge.
TEST(SoundScenario, ANewRecordPlaysItsOwnFanfare) {
    const std::string merge = "drag GameCtrl/LandingPoints/Point1/Spinner GameCtrl/LandingPoints/Point2/Spinner\n";
    struct Case {
        const char* name;
        int maxId;
        int fanfares;
    };
    double recordRms = 0, plainRms = 0;
    for (const Case& c : {Case{"a new highest level", 5, 1}, Case{"a level reached before", 9, 0}}) {
        SCOPED_TRACE(c.name);
        const ScriptResult r = runScript(kQuiet + "set-int MaxID " + std::to_string(c.maxId) +
                                         "\nset-int Point_1 5\nset-int Point_2 5\nload 1\nwait 1\nsound\n" + merge +
                                         "wait 1.2\nsound\ndump GameCtrl/SoundCtrl\nquit\n");
        ASSERT_EQ(r.status, 0);
        const auto levels = soundLevels(r);
        ASSERT_EQ(levels.size(), 2u);
        const json& played = r.lastDump()["components"]["SoundCtrl"]["played"];
        EXPECT_EQ(played["NewRecord"], c.fanfares);
        EXPECT_EQ(played["Merge"], 1);
        (c.fanfares ? recordRms : plainRms) = levels[1]["rms"].get<double>();
    }
    EXPECT_GT(recordRms, 1.5 * plainRms) << "the record stands out from an ordinary merge";
}
