// The runner's commands for replaying recorded sessions: frames of given lengths, the pointer at
// design points, host answers queued between frames, the first scene opened at once, the host
// chosen by the script and the build it names.
#include <gtest/gtest.h>

#include "ScriptHarness.h"
#include "spinyard/BuildId.h"

using nlohmann::json;

TEST(ReplayCommands, FramesOfGivenLengthsAndPointerEventsPlayATapAtTheFrameThatDeliversThem) {
    // The demo's counter sits at (0, 200); events queue until a frame delivers them.
    const ScriptResult r = runScript(
        "open 3\n"
        "frame 0.25\n"
        "pointer down 0 200\n"
        "dump Demo/Counter\n"
        "frame 0.0125\n"
        "pointer up 0.5 199.5\n"
        "frame 0.03125\n"
        "dump Demo/Counter\n");
    EXPECT_EQ(r.status, 0) << r.lines.back().dump();
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["DemoCounter"]["taps"], 0);
    EXPECT_EQ(dumps[1]["dump"]["components"]["DemoCounter"]["taps"], 1);
    // Real time is the sum of the frames' own lengths; the scene opened with no frame at all.
    EXPECT_EQ(r.lines[1], json::parse(R"({"t":0.2938,"log":"demo tapped 1"})"));
}

TEST(ReplayCommands, AnAnswerWaitsForTheNextFrameWithoutRunningOne) {
    const ScriptResult r = runScript(
        "open 3\n"
        "pointer down 0 200\nframe 0.02\npointer up 0 200\nframe 0.02\n"
        "answer Counter Reset \"\"\n"
        "dump Counter\n"
        "frame 0.02\n"
        "dump Counter\n");
    EXPECT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["DemoCounter"]["taps"], 1);
    EXPECT_EQ(dumps[1]["dump"]["components"]["DemoCounter"]["taps"], 0);
}

TEST(ReplayCommands, TheScriptChoosesItsHostBeforeTheGameStarts) {
    // The store's pause ad goes to the dev host, which puts up its stand-in and says so.
    const std::string openStore = kJustLeft + "open 1\nframes 5\ntap StoreBtn\n";
    const ScriptResult dev = runScript("host dev\n" + openStore);
    EXPECT_EQ(dev.status, 0);
    const auto devLogs = dev.logs();
    EXPECT_NE(std::find(devLogs.begin(), devLogs.end(), "dev host: ShowADOnPause()"), devLogs.end());
    const ScriptResult script = runScript(openStore);
    EXPECT_EQ(hostCalls(script), std::vector<std::string>{"ShowADOnPause"});
    const auto scriptLogs = script.logs();
    EXPECT_EQ(std::find(scriptLogs.begin(), scriptLogs.end(), "dev host: ShowADOnPause()"), scriptLogs.end());

    const ScriptResult none = runScript("host none\nopen 0\nhost-missing *\n");
    ASSERT_EQ(none.withKey("error").size(), 1u);
    EXPECT_EQ(none.withKey("error")[0]["error"], "line 3: host-missing needs --host script");

    const ScriptResult late = runScript("set-int a 1\nhost dev\n");
    ASSERT_EQ(late.withKey("error").size(), 1u);
    EXPECT_EQ(late.withKey("error")[0]["error"], "line 2: host must come before any command that starts the game");
}

TEST(ReplayCommands, ThePagesHoldsHoldGameTimeOrTheSoundEachOnItsOwn) {
    const ScriptResult r = runScript(kJustLeft + "open 1\nframe 0.02\npublisher pause\nframe 0.02\ndump SDK\n"
                                     "publisher resume\npublisher mute\nframe 0.02\ndump SDK\n");
    EXPECT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const json& paused = dumps[0]["dump"]["components"]["SDK"];
    EXPECT_EQ(paused["timeHolds"], json::array({"PublisherPaused"}));
    EXPECT_EQ(paused["timeScale"], 0.0);
    const json& muted = dumps[1]["dump"]["components"]["SDK"];
    EXPECT_EQ(muted["timeHolds"], json::array());
    EXPECT_EQ(muted["silenceHolds"], json::array({"PublisherMuted"}));

    const ScriptResult phone = runScript(kJustLeft + "open 1\nphone sideways\nframe 0.02\ndump SDK\nphone upright\nframe 0.02\ndump SDK\n");
    const auto turned = phone.withKey("dump");
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0]["dump"]["components"]["SDK"]["timeHolds"], json::array({"PhoneSideways"}));
    EXPECT_EQ(turned[1]["dump"]["components"]["SDK"]["timeHolds"], json::array());
}

TEST(ReplayCommands, AnotherBuildIsNamedInOneWarningAndTheRunGoesOn) {
    const ScriptResult same = runScript("build " + std::string(app::buildId()) + "\nopen 3\n");
    EXPECT_EQ(same.status, 0);
    EXPECT_TRUE(same.withKey("warning").empty());

    const ScriptResult other = runScript("build 0123456789abcdef\nopen 3\nframe 0.02\ndump Counter\n");
    EXPECT_EQ(other.status, 0);
    ASSERT_EQ(other.withKey("warning").size(), 1u);
    EXPECT_EQ(other.lines[0]["warning"], "this recording was made by build 0123456789abcdef and this is build " +
                                             std::string(app::buildId()) + ": it may not replay to the same end");
    EXPECT_EQ(other.withKey("dump").size(), 1u);
}

TEST(ReplayCommands, BadArgumentsAreOneErrorEach) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"frame -0.5", "bad frame length \"-0.5\" (0 to 3600 s)"},
        {"frame soon", "bad frame length \"soon\""},
        {"frame 4000", "bad frame length \"4000\" (0 to 3600 s)"},
        {"pointer left 0 0", "pointer: \"left\" is not down, move or up"},
        {"pointer down x 0", "bad design x \"x\""},
        {"pointer up 0 1e9", "pointer: the point is too far outside the screen"},
        {"pointer down 0", "pointer: expected 3 argument(s), got 2"},
        {"answer Counter", "answer: expected 2 argument(s), got 1"},
        {"open 99", "no scene 99 in the build list"},
        {"host moon", "host: \"moon\" is not none, script or dev"},
        {"publisher nap", "publisher: \"nap\" is not pause, resume, mute or unmute"},
        {"phone flat", "phone: \"flat\" is not sideways or upright"},
    };
    for (const Case& c : cases) {
        const ScriptResult r = runScript(std::string(c.line) + "\n");
        EXPECT_EQ(r.status, 2) << c.line;
        ASSERT_EQ(r.withKey("error").size(), 1u) << c.line;
        EXPECT_EQ(r.withKey("error")[0]["error"], std::string("line 1: ") + c.error);
    }
    // A scene opened counts as the first load: what must come before it is refused after it.
    const ScriptResult late = runScript("open 3\nbuild abc\n");
    ASSERT_EQ(late.withKey("error").size(), 1u);
    EXPECT_EQ(late.withKey("error")[0]["error"], "line 2: build must come before the first load");
}
