// A session played as the window plays one (uneven frames, the pointer queued at design points,
// the app paused and resumed, host answers arriving between frames) is recorded, and the runner's
// replay of the recording ends where the session ended: the same log lines at the same times, the
// same stored settings key for key and the same board.
#include <gtest/gtest.h>

#include <utility>

#include "ScriptHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/host/ScriptHost.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontTextMetrics.h"
#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"
#include "spinyard/ObjectDump.h"
#include "spinyard/ObjectPosition.h"
#include "spinyard/SessionRecorder.h"

using nlohmann::json;

namespace {

using Type = engine::PointerInput::Type;

// What a session or its replay ended with.
struct SessionEnd {
    std::vector<std::string> logs;   // "T LINE", T as the runner prints it
    json settings;
    json board;
};

// Every log line with the session's real time, as the runner prints them.
class TimedLog : public engine::ScopedLogSink {
public:
    explicit TimedLog(const engine::Engine& engine) : ScopedLogSink(engine::Log::Scope::ThisThread), engine_(engine) {}
    void write(std::string_view line) override {
        lines.push_back(json(std::round(engine_.time().realTime() * 1e4) / 1e4).dump() + " " + std::string(line));
    }
    std::vector<std::string> lines;

private:
    const engine::Engine& engine_;
};

json storedSettings(settings::StoredSettings& store) {
    json all = json::object();
    for (const auto& entry : store.entries()) std::visit([&](const auto& value) { all[entry.key] = value; }, entry.value);
    return all;
}

// The game scene played as the window plays it, recorded.
class RecordedSession {
public:
    RecordedSession(app::GameSession::HostKind host, const std::vector<std::pair<std::string, json>>& stored)
        : session_({.seed = 77, .host = host}), log_(session_.engine()) {
        engine::Engine& engine = session_.engine();
        engine.drawing().setTextMetrics(&metrics_);   // the runner's fonts measure the labels here too
        for (const auto& [key, value] : stored) {
            if (value.is_number())
                session_.store().setInt(key, value.get<int>());
            else
                session_.store().setString(key, value.get<std::string>());
        }
        recorder_ = std::make_unique<app::SessionRecorder>(
            engine, app::SessionRecorder::Start{.seed = 77, .host = app::GameSession::hostKindName(host)});
        EXPECT_TRUE(engine.scenes().loadNow(1));
        recorder_->opened(1);
    }

    engine::Engine& engine() { return session_.engine(); }
    host::ScriptHost* scriptHost() { return session_.scriptHost(); }
    engine::Vec2 at(const std::string& path) {
        engine::SceneObject* object = engine().findObject(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? app::designPositionOf(*object) : engine::Vec2{};
    }

    // Frames of uneven lengths, as a window's are.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            const float seconds = kLengths[next_++ % std::size(kLengths)];
            recorder_->followMachineClock();
            session_.frame(seconds);
            recorder_->frame(seconds);
        }
    }
    void pointer(Type type, engine::Vec2 design) {
        recorder_->pointer(type, design);
        engine().input().queuePointer({type, engine().viewport().worldToScreen(design)});
    }
    void tap(const std::string& path) { tapAt(at(path)); }
    void tapAt(engine::Vec2 point) {
        pointer(Type::Down, point);
        frames(2);
        pointer(Type::Up, point);
        frames(20);
    }
    // Two moves queued in some frames, as a fast mouse gives them.
    void drag(const std::string& from, const std::string& to) {
        const engine::Vec2 a = at(from), b = at(to);
        pointer(Type::Down, a);
        frames(1);
        for (int step = 1; step <= 8; ++step) {
            pointer(Type::Move, a + (b - a) * (step / 8.0f));
            if (step % 3 != 0) frames(1);
        }
        pointer(Type::Up, b);
        frames(90);
    }
    void answer(engine::HostMessage message) {
        recorder_->answer(message);
        engine().messages().post(std::move(message));
    }
    void setPaused(bool paused) {
        session_.setAppPaused(paused);
        recorder_->paused(paused);
    }
    std::string pointWith(const std::string& child) {
        for (int id = 1; id <= 24; ++id) {
            const std::string point = "GameCtrl/LandingPoints/Point" + std::to_string(id);
            if (engine().findObject(point + "/" + child)) return point;
        }
        ADD_FAILURE() << "no point holds a " << child;
        return "GameCtrl/LandingPoints/Point1";
    }

    // The board before the close, then the close; the recording is complete.
    SessionEnd end() {
        SessionEnd result;
        result.board = app::dumpObject(*engine().findObject("GameCtrl"));
        recorder_->closing();
        engine().shutdown();
        recorder_->quit();
        result.settings = storedSettings(session_.store());
        result.logs = log_.lines;
        return result;
    }
    const std::string& recording() const { return recorder_->text(); }

private:
    // As a window measures them: every digit counts.
    static constexpr float kLengths[] = {0.016170565f, 0.0172913f, 0.014366081f, 0.0331187f, 0.01671111f};
    std::unique_ptr<render::FontLibrary> fonts_;
    render::FontTextMetrics metrics_{[this] {
        if (!fonts_) {
            fonts_ = std::make_unique<render::FontLibrary>();
            if (!fonts_->loadPattern(render::FontLibrary::kDefaultPattern, nullptr)) fonts_.reset();
        }
        return fonts_.get();
    }};
    app::GameSession session_;
    TimedLog log_;
    std::unique_ptr<app::SessionRecorder> recorder_;
    std::size_t next_ = 0;
};

// The recording replayed by the runner, with a dump of the board before its quit.
SessionEnd replay(const std::string& recording) {
    std::string script = recording;
    const std::size_t quit = script.rfind("quit\n");
    EXPECT_NE(quit, std::string::npos);
    if (quit != std::string::npos) script.insert(quit, "dump GameCtrl\n");
    const ScriptResult r = runScript(script);
    EXPECT_EQ(r.status, 0) << r.withKey("error").front().dump();
    EXPECT_TRUE(r.withKey("warning").empty());
    SessionEnd result;
    for (const auto& line : r.withKey("log")) result.logs.push_back(line["t"].dump() + " " + line["log"].get<std::string>());
    result.settings = r.lastSettings();
    result.board = r.lastDump();
    return result;
}

std::string localTime(int64_t offset) {
    return engine::LocalDateTime::fromSecondsSinceEpoch(engine::Clock::machineNow().secondsSinceEpoch() + offset).toString();
}

// Past the tutorial, two pairs to merge, coins for the store; a leaving time ahead of the clock
// counts as no time away. A stored text with quotes and a new line must come back whole.
const std::vector<std::pair<std::string, json>> kBoard = {
    {"isHelp", 0}, {"Point_1", 1}, {"Point_2", 1}, {"Point_3", 2}, {"Point_4", 2},
    {"numCoin", "250000"}, {"leaveTime", localTime(3600)}, {"odd \"key\"", "say \"hi\"\nC:\\dir"},
};

int countLines(const std::string& text, std::string_view start) {
    int n = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        n += std::string_view(text).substr(at).starts_with(start);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return n;
}

} // namespace

TEST(SessionRecording, ADevHostSessionReplaysToTheSameLogsSettingsAndBoard) {
    RecordedSession session(app::GameSession::HostKind::Dev, kBoard);
    const std::string points = "GameCtrl/LandingPoints/";
    session.frames(30);
    session.drag(points + "Point1/Spinner", points + "Point2/Spinner");
    session.drag(points + "Point3/Spinner", points + "Point4/Spinner");
    session.tap("GameCtrl/StoreBtn");       // the store, and the dev host's pause ad over it
    session.tapAt({0, 0});                  // the click closes the ad's stand-in, not the store
    session.tap("GameCtrl/StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn");
    session.tap("GameCtrl/StoreWindow/CloseBtn");
    session.frames(80);                     // the bought box falls
    session.tap(session.pointWith("Box") + "/Box");
    session.setPaused(true);
    session.frames(40);                     // the wall clock goes on while paused
    session.setPaused(false);
    session.tap("GameCtrl/VideoBtn");       // a video of 3 s, then its reward: the boost
    session.frames(260);
    const SessionEnd recorded = session.end();

    const std::string& text = session.recording();
    EXPECT_EQ(countLines(text, "host dev"), 1);
    EXPECT_EQ(countLines(text, "pause"), 1);
    EXPECT_GE(countLines(text, "clock "), 2) << "the start, then a step: frames ran faster than the machine's clock";
    EXPECT_EQ(countLines(text, "# host ShowVideo \"Orv_RewardManager\" \"RewardCallBack\" \"\""), 1);
    const auto& logs = recorded.logs;
    const auto rewarded = std::find_if(logs.begin(), logs.end(), [](const std::string& l) {
        return l.ends_with("dev host: video watched; reward sent to Orv_RewardManager.RewardCallBack");
    });
    ASSERT_NE(rewarded, logs.end());
    EXPECT_EQ(recorded.settings["BuyNum_2"], 1);
    EXPECT_EQ(recorded.settings["MaxID"], 3);
    EXPECT_TRUE(dumpAt(recorded.board, "VideoBtn/zhezhao")["active"]) << "the boost runs";

    const SessionEnd replayed = replay(text);
    EXPECT_EQ(replayed.logs, recorded.logs);
    EXPECT_EQ(replayed.settings, recorded.settings);
    EXPECT_EQ(replayed.board, recorded.board);
}

TEST(SessionRecording, AHostsAnswersAndFailuresReplayAtTheirFrames) {
    // A page's own host: it lacks the pause ad, and answers the video a while after the call.
    RecordedSession session(app::GameSession::HostKind::Script, kBoard);
    session.scriptHost()->setMissing("ShowADOnPause");
    session.frames(10);
    session.tap("GameCtrl/StoreBtn");
    session.tap("GameCtrl/StoreWindow/CloseBtn");
    session.tap("GameCtrl/VideoBtn");
    session.frames(23);
    const auto cover = [&] { return dumpAt(app::dumpObject(*session.engine().findObject("GameCtrl")), "VideoBtn/zhezhao"); };
    const json coverBefore = cover();
    session.answer({"Orv_RewardManager", "RewardCallBack", ""});
    session.frames(1);
    const json coverAtTheAnswer = cover();
    session.frames(60);
    const SessionEnd recorded = session.end();

    const std::string& text = session.recording();
    EXPECT_EQ(countLines(text, "host script"), 1);
    EXPECT_EQ(countLines(text, "host-missing ShowADOnPause"), 1);
    EXPECT_EQ(countLines(text, "answer \"Orv_RewardManager\" \"RewardCallBack\" \"\""), 1);
    EXPECT_FALSE(coverBefore["active"]);
    EXPECT_TRUE(coverAtTheAnswer["active"]) << "the reward starts the boost in the frame that delivers it";

    const SessionEnd replayed = replay(text);
    EXPECT_EQ(replayed.logs, recorded.logs);
    EXPECT_EQ(replayed.settings, recorded.settings);
    EXPECT_EQ(replayed.board, recorded.board);

    // In the replay too the boost starts in the frame after the answer, not one sooner or later.
    std::string probed = text;
    const std::size_t answer = probed.find("answer \"Orv_RewardManager\"");
    const std::size_t frame = probed.find("\nframe ", answer) + 1;
    const std::size_t next = probed.find('\n', frame) + 1;
    probed.insert(next, "dump GameCtrl/VideoBtn/zhezhao\n");
    probed.insert(frame, "dump GameCtrl/VideoBtn/zhezhao\n");
    const auto dumps = runScript(probed).withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["active"], false);
    EXPECT_EQ(dumps[1]["dump"]["active"], true);
}

TEST(SessionRecording, AReplayThatEndsElsewhereSaysSoForTheSceneAndTheStore) {
    RecordedSession session(app::GameSession::HostKind::Dev, kBoard);
    session.frames(10);
    session.drag("GameCtrl/LandingPoints/Point1/Spinner", "GameCtrl/LandingPoints/Point2/Spinner");
    session.end();
    const std::string& text = session.recording();
    EXPECT_EQ(countLines(text, "expect-scene "), 1);
    EXPECT_EQ(countLines(text, "expect-settings "), 1);
    EXPECT_EQ(runScript(text).withKey("error").size(), 0u) << "the recording as it is ends where the session did";

    // Without the release the merge never happens.
    std::string altered = text;
    const std::size_t up = altered.find("pointer up ");
    ASSERT_NE(up, std::string::npos);
    altered.erase(up, altered.find('\n', up) + 1 - up);
    const ScriptResult r = runScript(altered);
    EXPECT_EQ(r.status, 2);
    const auto errors = r.withKey("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0]["error"].get<std::string>().ends_with(
        "the scene is not as the recorded session left it (the replay went elsewhere)"));
    EXPECT_TRUE(errors[1]["error"].get<std::string>().ends_with(
        "the stored settings are not as the recorded session left them (the replay went elsewhere)"));
}
