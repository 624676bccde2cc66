#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/host/DevHost.h"
#include "platform/host/HostBridge.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/TempFolder.h"
#include "support/LogCapture.h"

namespace {

using Kind = host::DevHostStandIn::Kind;

// Every message the dev host may send, as the game's receivers would register them.
constexpr std::array<std::string_view, 10> kAnswers{
    "RewardCallBack", "onRewardedVideoShownEvent", "onRewardedVideoClosedEvent", "OnAdClose", "OnAdShowSuccess",
    "setEmail",       "setMoreGame",               "setPolicy",                  "CleanPackageCallBack", "Paid"};

// Writes "Object.method(value)" for each message it gets, in arrival order, into one shared list.
class MessageRecorder : public engine::Component {
public:
    explicit MessageRecorder(std::vector<std::string>& heard) : heard_(heard) {}
    std::span<const engine::MessageEntry> messages() const override {
        static const auto table = entries(std::make_index_sequence<kAnswers.size()>{});
        return table;
    }

private:
    template <std::size_t... I>
    static std::array<engine::MessageEntry, kAnswers.size()> entries(std::index_sequence<I...>) {
        return {engine::MessageEntry{kAnswers[I], &record<I>}...};
    }
    template <std::size_t I>
    static void record(engine::Component& c, const std::string& value) {
        auto& self = static_cast<MessageRecorder&>(c);
        self.heard_.push_back(self.object().name() + "." + std::string(kAnswers[I]) + "(" + value + ")");
    }
    std::vector<std::string>& heard_;
};

// A game control covering the whole screen just under the top of the stacking order.
class TopmostGameControl : public engine::Component, public engine::HitOrderSource, public engine::PointerHandler {
public:
    int64_t hitOrder() const override { return std::numeric_limits<int64_t>::max() - 1; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

// Draws one marker quad, to see what comes after it.
class MarkerSource : public engine::DrawSource {
public:
    int drawLayer() const override { return std::numeric_limits<int>::max() - 1; }
    void appendDraw(render::DrawList& list) override { list.addQuad({0, 0, 1, 1}, marker); }
    static constexpr render::Color marker{0.123f, 0.456f, 0.789f, 1};
};

constexpr float kFrame = 0.25f;   // exact in binary, so real seconds add up without drift

// An engine with a memory store, the dev host installed, and the receivers the host answers.
struct DevHostRig {
    explicit DevHostRig(host::DevHostConfig config = {}) : devHost(engine, std::move(config)) {
        engine.setSettings(&store);
        engine.setHostProvider([this]() -> host::HostActivity* { return &devHost; });
        for (const char* name : {"SDK", "Orv_RewardManager", "Orv_EmailManager", "Orv_MoreGameManager",
                                 "Orv_PolicyManager", "Orv_LogOutButton"})
            engine.createRoot(name).addComponent<MessageRecorder>(heard);
    }

    void call(std::string_view method, std::initializer_list<std::string> args = {}) {
        devHost.call(method, std::span<const std::string>(args.begin(), args.size()));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    // A press and release at the screen's centre, delivered by the next frame.
    void click() {
        engine.input().queuePointer({engine::PointerInput::Type::Down, {360, 640}});
        engine.input().queuePointer({engine::PointerInput::Type::Up, {360, 640}});
        frames(1);
    }
    bool drawn(std::string_view text) {
        engine.drawing().buildList();
        for (const auto& c : engine.drawing().list().commands())
            if (c.kind == render::DrawCommand::Kind::Text && engine.drawing().list().text(c) == text) return true;
        return false;
    }
    std::vector<std::string> shownMethods() const {
        std::vector<std::string> methods;
        for (const auto& s : devHost.shown()) methods.push_back(s.method);
        return methods;
    }
    std::vector<std::string> heardSince(std::size_t start) const {
        return {heard.begin() + static_cast<std::ptrdiff_t>(start), heard.end()};
    }

    LogCapture log;
    settings::MemorySettings store;
    std::vector<std::string> heard;
    engine::Engine engine;
    host::DevHost devHost;
};

class DevHostTest : public ::testing::Test, protected DevHostRig {};

struct AdCase {
    const char* method;
    Kind kind;
    const char* title;
};

} // namespace

TEST_F(DevHostTest, EachAdIsLoggedShownAboveTheGameAndClosedByAClick) {
    const AdCase cases[] = {
        {"ShowADOnPlay", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnAnyWhere", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnFinish", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnPause", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnStart", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnSetting", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowADOnBack", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowTestChaPing", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowTestTable", Kind::Interstitial, "dev host - interstitial ad"},
        {"ShowTestNative", Kind::Native, "dev host - native ad"},
        {"ShowOPPO", Kind::Vendor, "dev host - vendor ad"},
        {"ShowVIVO", Kind::Vendor, "dev host - vendor ad"},
        {"ShowOV", Kind::Vendor, "dev host - vendor ad"},
        {"Show233", Kind::Vendor, "dev host - vendor ad"},
        {"ShowSanXing", Kind::Vendor, "dev host - vendor ad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        log.clear();
        call(c.method);
        EXPECT_EQ(log.count(std::string("dev host: ") + c.method + "()"), 1);
        ASSERT_EQ(devHost.shown().size(), 1u);
        EXPECT_EQ(devHost.shown()[0].kind, c.kind);
        frames(1);
        EXPECT_TRUE(drawn(c.method));
        EXPECT_TRUE(drawn(c.title));

        click();
        EXPECT_TRUE(devHost.shown().empty());
        EXPECT_FALSE(drawn(c.method));
        EXPECT_EQ(log.count(std::string("dev host: ") + c.method + " closed"), 1);
    }
    frames(1);
    EXPECT_TRUE(heard.empty()) << "ads send no events unless configured to";
}

TEST_F(DevHostTest, TheStandInTakesTheClickAndDrawsOverEverythingBelowIt) {
    auto& control = engine.createRoot("StartButton");
    auto& collider = control.addComponent<physics::BoxCollider2D>();
    collider.size = {engine.viewport().width(), engine.viewport().height()};
    auto& game = control.addComponent<TopmostGameControl>();
    MarkerSource marker;
    engine.drawing().addSource(marker);

    call("ShowOPPO");
    engine.drawing().buildList();
    const auto& commands = engine.drawing().list().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_FALSE(commands.back().color == MarkerSource::marker);
    EXPECT_EQ(commands.front().color, MarkerSource::marker) << "the stand-in draws after every other layer";

    click();
    EXPECT_EQ(game.clicks, 0);
    EXPECT_TRUE(devHost.shown().empty());
    click();
    EXPECT_EQ(game.clicks, 1) << "with nothing shown, clicks reach the game again";
    engine.drawing().removeSource(marker);
}

TEST_F(DevHostTest, StandInsStackAndEachClickClosesTheTopOne) {
    call("ShowOPPO");
    call("ShowVIVO");
    call("ShowADOnAnyWhere");
    EXPECT_EQ(shownMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}));
    click();
    EXPECT_EQ(shownMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO"}));
    click();
    click();
    EXPECT_TRUE(devHost.shown().empty());
}

TEST_F(DevHostTest, TheStandInIsNoGameObjectAndOutlivesSceneChanges) {
    engine.scenes().buildList().add(0, "Start", [](engine::Engine& e) { e.createRoot("FrontCanvas"); });
    const auto rootsBefore = engine.roots().size();
    call("ShowVideo", {"Orv_RewardManager", "RewardCallBack", ""});
    call("ShowTestNative");
    EXPECT_EQ(engine.roots().size(), rootsBefore);
    EXPECT_EQ(engine.findObject("DevHostOverlay"), nullptr);

    ASSERT_TRUE(engine.scenes().loadNow(0));
    engine.createRoot("Orv_RewardManager").addComponent<MessageRecorder>(heard);
    engine.createRoot("SDK").addComponent<MessageRecorder>(heard);
    EXPECT_EQ(shownMethods(), (std::vector<std::string>{"ShowVideo", "ShowTestNative"}));
    frames(13);
    EXPECT_EQ(heard.back(), "SDK.OnAdClose()");
    EXPECT_EQ(engine.findObject("DevHostOverlay"), nullptr);
}

TEST_F(DevHostTest, TheVideoPaysItsRewardAfterItsRealSecondsEvenWithGameTimeStopped) {
    engine.time().setTimeScale(0);
    frames(1);
    call("ShowVideo", {"Orv_RewardManager", "RewardCallBack", "x"});
    EXPECT_TRUE(heard.empty()) << "answers are queued for the next frame";
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"SDK.onRewardedVideoShownEvent()"}));
    EXPECT_TRUE(drawn("reward in 3 s"));

    // 3 s of real time is 12 frames after the call; the one that reaches it sends the answers.
    frames(10);
    EXPECT_TRUE(drawn("reward in 1 s"));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(devHost.shown().size(), 1u);
    frames(1);
    EXPECT_TRUE(devHost.shown().empty());
    EXPECT_EQ(heard.size(), 1u);
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"SDK.onRewardedVideoShownEvent()", "Orv_RewardManager.RewardCallBack(x)",
                                               "SDK.onRewardedVideoClosedEvent()", "SDK.OnAdClose()"}));
    EXPECT_EQ(engine.time().time(), 0.0) << "game time stood still throughout";
    EXPECT_EQ(log.count("dev host: ShowVideo(\"Orv_RewardManager\", \"RewardCallBack\", \"x\")"), 1);
    EXPECT_EQ(log.count("dev host: video watched; reward sent to Orv_RewardManager.RewardCallBack"), 1);
}

TEST_F(DevHostTest, AVideoClosedEarlyPaysNothingButStillSaysItClosed) {
    call("ShowVideo", {"Orv_RewardManager", "RewardCallBack", ""});
    frames(4);
    click();
    EXPECT_TRUE(devHost.shown().empty());
    frames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"SDK.onRewardedVideoShownEvent()", "SDK.onRewardedVideoClosedEvent()",
                                               "SDK.OnAdClose()"}));
    EXPECT_EQ(log.count("dev host: video closed early; no reward"), 1);
}

TEST_F(DevHostTest, AnAdOverAVideoIsClosedWithoutStoppingTheVideo) {
    call("ShowVideo", {"Orv_RewardManager", "RewardCallBack", ""});
    call("ShowOPPO");
    click();
    EXPECT_EQ(shownMethods(), (std::vector<std::string>{"ShowVideo"}));
    frames(12);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Orv_RewardManager.RewardCallBack()"), 1);
}

namespace {

struct LengthCase {
    float seconds;
    int framesBeforeReward;   // frames after the call; the reward arrives with the next one
};

} // namespace

TEST(DevHostVideoLength, TheCountdownFollowsTheConfiguredSeconds) {
    const LengthCase cases[] = {{0, 1}, {0.5f, 2}, {1.25f, 5}, {5, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        host::DevHostConfig config;
        config.videoSeconds = c.seconds;
        DevHostRig f(config);
        f.engine.time().setTimeScale(0);
        f.call("ShowVideo", {"Orv_RewardManager", "Paid", "7"});
        f.frames(c.framesBeforeReward);
        EXPECT_EQ(std::count(f.heard.begin(), f.heard.end(), "Orv_RewardManager.Paid(7)"), 0);
        f.frames(1);
        EXPECT_EQ(std::count(f.heard.begin(), f.heard.end(), "Orv_RewardManager.Paid(7)"), 1);
    }
}

TEST(DevHostEvents, AdEventsAndTheSdkObjectFollowTheConfiguration) {
    host::DevHostConfig config;
    config.sdkObject = "GameSDK";
    config.adEvents = true;
    DevHostRig f(config);
    f.engine.createRoot("GameSDK").addComponent<MessageRecorder>(f.heard);

    f.call("ShowADOnPlay");
    f.frames(1);
    f.click();
    f.frames(1);
    f.call("ShowVideo", {"Orv_RewardManager", "RewardCallBack", ""});
    f.frames(1);
    f.click();
    f.frames(1);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"GameSDK.OnAdShowSuccess()", "GameSDK.OnAdClose()",
                                                 "GameSDK.onRewardedVideoShownEvent()",
                                                 "GameSDK.onRewardedVideoClosedEvent()", "GameSDK.OnAdClose()"}));
}

TEST(DevHostSettings, SettingsRequestsAreAnsweredFromTheConfiguration) {
    host::DevHostConfig config;
    config.email = "service";
    config.moreGame = "-1";
    config.policy = "1";
    DevHostRig f(config);

    f.call("SetEmail", {"Orv_EmailManager", "setEmail", "1234567890"});
    f.call("SetMoreGame", {"Orv_MoreGameManager", "setMoreGame", "1"});
    f.call("SetPolicy", {"Orv_PolicyManager", "setPolicy", "1"});
    EXPECT_TRUE(f.heard.empty());
    f.frames(1);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Orv_EmailManager.setEmail(service)",
                                                 "Orv_MoreGameManager.setMoreGame(-1)",
                                                 "Orv_PolicyManager.setPolicy(1)"}));
    EXPECT_TRUE(f.devHost.shown().empty());
    EXPECT_EQ(f.log.count("dev host: SetMoreGame(\"Orv_MoreGameManager\", \"setMoreGame\", \"1\")"), 1);
}

TEST_F(DevHostTest, AnswersGoToTheReceiverNamedInTheRequest) {
    engine.createRoot("Orv_EmailManager (1)").addComponent<MessageRecorder>(heard);
    call("SetEmail", {"Orv_EmailManager (1)", "setEmail", ""});
    call("ShowVideo", {"Orv_EmailManager (1)", "Paid", "v"});
    frames(14);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Orv_EmailManager (1).setEmail(1234567890)"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Orv_EmailManager (1).Paid(v)"), 1);
}

TEST_F(DevHostTest, CleaningPackageDataEmptiesTheStoreAndAnswersTheLogOutButton) {
    store.setInt("level", 12);
    store.setString("numCoin", "1500");
    call("CleanPackageData");
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(log.count("dev host: stored settings cleared"), 1);
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Orv_LogOutButton.CleanPackageCallBack()"}));
}

namespace {

// A store whose disk has gone away: every write fails.
class BrokenStore final : public settings::StoredSettings {
public:
    int getInt(std::string_view, int defaultValue) const override { return defaultValue; }
    std::string getString(std::string_view, std::string_view defaultValue) const override { return std::string(defaultValue); }
    void setInt(std::string_view, int) override { fail(); }
    void setString(std::string_view, std::string_view) override { fail(); }
    bool has(std::string_view) const override { return false; }
    void remove(std::string_view) override { fail(); }
    void clear() override { fail(); }
    std::vector<Entry> entries() const override { return {}; }

private:
    [[noreturn]] static void fail() { throw std::runtime_error("disk I/O error"); }
};

} // namespace

TEST_F(DevHostTest, CleaningAStoreThatFailsIsAFailedCall) {
    BrokenStore broken;
    engine.setSettings(&broken);
    EXPECT_THROW(call("CleanPackageData"), host::HostCallError);
    frames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DevHostTest, PagesAndTheExitPromptAreOnlyLogged) {
    const std::pair<const char*, const char*> cases[] = {
        {"MoreGame", "dev host: would open the more-games page"},
        {"Policy", "dev host: would open the privacy policy"},
        {"GamoExit", "dev host: would ask whether to leave the game"},
    };
    for (const auto& [method, line] : cases) {
        SCOPED_TRACE(method);
        call(method);
        EXPECT_EQ(log.count(std::string("dev host: ") + method + "()"), 1);
        EXPECT_EQ(log.count(line), 1);
    }
    frames(1);
    EXPECT_TRUE(devHost.shown().empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(DevHostTest, MethodsItLacksOrCallsOfTheWrongShapeFailLikeAMissingMethod) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ShowSomething", {}},
        {"ShowOPPO", {"SDK"}},
        {"ShowADOnPlay", {"SDK", "OnAdClose"}},
        {"ShowVideo", {}},
        {"ShowVideo", {"Orv_RewardManager", "RewardCallBack"}},
        {"SetEmail", {"Orv_EmailManager"}},
        {"CleanPackageData", {"Orv_LogOutButton", "CleanPackageCallBack", ""}},
        {"showoppo", {}},
    };
    store.setInt("level", 9);
    for (const auto& [method, args] : cases) {
        SCOPED_TRACE(method);
        log.clear();
        EXPECT_THROW(devHost.call(method, args), host::HostCallError);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].ends_with(" - no such method")) << log.lines()[0];
    }
    EXPECT_FALSE(host::HostBridge::call(engine, "ShowVideo", {"Orv_RewardManager"}));
    EXPECT_TRUE(host::HostBridge::call(engine, "ShowOPPO"));
    frames(1);
    EXPECT_EQ(shownMethods(), (std::vector<std::string>{"ShowOPPO"}));
    EXPECT_TRUE(store.has("level"));
    EXPECT_TRUE(heard.empty());
}

// ---------------------------------------------------------------- configuration

TEST(DevHostConfig, AGoodFileSetsEveryField) {
    LogCapture log;
    const auto config = host::DevHostConfig::parse(R"({"videoSeconds": 1.5, "sdkObject": "GameSDK",
        "email": "help", "moreGame": "-1", "policy": "0", "adEvents": true})");
    EXPECT_EQ(config.videoSeconds, 1.5f);
    EXPECT_EQ(config.sdkObject, "GameSDK");
    EXPECT_EQ(config.email, "help");
    EXPECT_EQ(config.moreGame, "-1");
    EXPECT_EQ(config.policy, "0");
    EXPECT_TRUE(config.adEvents);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DevHostConfig, BadTextGivesOneLineAndTheDefaults) {
    for (const char* text : {"", "not json", "{\"videoSeconds\": 2", "[1, 2]", "\"SDK\"", "null"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        const auto config = host::DevHostConfig::parse(text);
        EXPECT_EQ(config.videoSeconds, 3.0f);
        EXPECT_EQ(config.sdkObject, "SDK");
        EXPECT_EQ(config.email, "1234567890");
        EXPECT_FALSE(config.adEvents);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"dev host config: not a JSON object; using the defaults"}));
    }
}

TEST(DevHostConfig, ABadFieldKeepsItsDefaultAndTheOthersStillApply) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"videoSeconds": -1, "email": "x"})", "dev host config: \"videoSeconds\" is not a number of seconds from 0 to 600; the default stays"},
        {R"({"videoSeconds": "3", "email": "x"})", "dev host config: \"videoSeconds\" is not a number of seconds from 0 to 600; the default stays"},
        {R"({"videoSeconds": 1e300, "email": "x"})", "dev host config: \"videoSeconds\" is not a number of seconds from 0 to 600; the default stays"},
        // As large as a float holds: the video would hold game time for ages.
        {R"({"videoSeconds": 3.4e38, "email": "x"})", "dev host config: \"videoSeconds\" is not a number of seconds from 0 to 600; the default stays"},
        {R"({"videoSeconds": 600.5, "email": "x"})", "dev host config: \"videoSeconds\" is not a number of seconds from 0 to 600; the default stays"},
        {R"({"sdkObject": 5, "email": "x"})", "dev host config: \"sdkObject\" is not a text; the default stays"},
        {R"({"moreGame": -1, "email": "x"})", "dev host config: \"moreGame\" is not a text; the default stays"},
        {R"({"adEvents": 1, "email": "x"})", "dev host config: \"adEvents\" is not true or false; the default stays"},
        {R"({"videoSecs": 1, "email": "x"})", "dev host config: unknown field \"videoSecs\" ignored"},
    };
    const host::DevHostConfig defaults;
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        const auto config = host::DevHostConfig::parse(text);
        EXPECT_EQ(config.email, "x");
        EXPECT_EQ(config.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(config.sdkObject, defaults.sdkObject);
        EXPECT_EQ(config.moreGame, defaults.moreGame);
        EXPECT_EQ(config.adEvents, defaults.adEvents);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{line}));
    }
}

TEST(DevHostConfig, LoadReadsAFileAndFallsBackWhenItCannot) {
    const settings::testing::TempFolder temp;
    const auto& folder = temp.path();
    std::ofstream(folder / "host.json") << R"({"videoSeconds": 0.5})";
    LogCapture log;
    EXPECT_EQ(host::DevHostConfig::load(folder / "host.json").videoSeconds, 0.5f);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(host::DevHostConfig::load(folder / "missing.json").videoSeconds, 3.0f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("dev host config: cannot read ")) << log.lines()[0];
}
