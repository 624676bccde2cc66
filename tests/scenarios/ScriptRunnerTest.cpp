#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "ScriptHarness.h"
#include "support/PngReader.h"
#include "spinyard/ScriptLine.h"

#include <set>

using nlohmann::json;

TEST(ScriptRunner, DemoTapDumpSettingsQuitGivesTheExpectedLines) {
    const ScriptResult r = runScript(R"(
        # the demo's counter counts taps and stores them
        load 3
        tap Counter
        dump Demo/Counter
        settings
        quit
    )");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 3u);
    // Two frames for the tap after two for the load (its one stage, then the switch), at 1/60 s each.
    EXPECT_EQ(r.lines[0], json::parse(R"({"t":0.0667,"log":"demo tapped 1"})"));
    // The collider's own fields belong to the physics tests.
    json dump = r.lines[1];
    ASSERT_TRUE(dump["dump"]["components"].contains("BoxCollider2D"));
    dump["dump"]["components"].erase("BoxCollider2D");
    EXPECT_EQ(dump, json::parse(R"({"dump":{
        "name":"Counter","path":"Demo/Counter","active":true,"tag":"Untagged","pos":[0.0,200.0],
        "components":{"DemoCounter":{"taps":1}},
        "children":[{"name":"Note","path":"Demo/Counter/Note","active":false,"tag":"Untagged","pos":[0.0,200.0],
                     "components":{},"children":[]}]}})"));
    EXPECT_EQ(r.lines[2], json::parse(R"({"settings":{"demoTaps":1}})"));
}

TEST(ScriptRunner, BadLinesAreReportedAndTheRunGoesOn) {
    const ScriptResult r = runScript(
        "load 3\n"
        "jump high\n"
        "tap Nobody\n"
        "frames many\n"
        "set-str greeting \"still here\n"
        "load 99\n"
        "set-str greeting \"hello world\"\n"
        "settings\n");
    EXPECT_EQ(r.status, 2);
    const auto errors = r.withKey("error");
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0]["error"], "line 2: unknown command \"jump\"");
    EXPECT_EQ(errors[1]["error"], "line 3: unknown object \"Nobody\"");
    EXPECT_EQ(errors[2]["error"], "line 4: bad frame count \"many\"");
    EXPECT_EQ(errors[3]["error"], "line 5: a quote is left open");
    EXPECT_EQ(errors[4]["error"], "line 6: no scene 99 in the build list");
    EXPECT_EQ(r.lastSettings()["greeting"], "hello world");
}

TEST(ScriptRunner, SeedAndStepMustComeBeforeTheFirstLoad) {
    const ScriptResult r = runScript("seed 3\ndt 0.02\nload 3\nseed 4\nframes 5\n");
    ASSERT_EQ(r.withKey("error").size(), 1u);
    EXPECT_EQ(r.withKey("error")[0]["error"], "line 4: seed must come before the first load");
}

TEST(ScriptRunner, MessagesReachOnlyRegisteredHandlers) {
    const ScriptResult r = runScript(
        "load 3\ntap Counter\n"
        "message Counter Reset \"\"\n"
        "message Counter Explode \"now\"\n"
        "message Nobody Reset\n"
        "dump Counter\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lastDump()["components"]["DemoCounter"]["taps"], 0);
    const auto logs = r.logs();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[1], "message Explode for \"Counter\": no receiver");
    EXPECT_EQ(logs[2], "message Reset for \"Nobody\": no active object of that name");
}

TEST(ScriptRunner, HostMethodCommandsNeedTheScriptHost) {
    const ScriptResult withoutHost = runScript("host-missing *\n", {.session = {.host = app::GameSession::HostKind::None}});
    ASSERT_EQ(withoutHost.withKey("error").size(), 1u);
    EXPECT_EQ(withoutHost.withKey("error")[0]["error"], "line 1: host-missing needs --host script");
}

TEST(ScriptRunner, ADataFolderKeepsWhatTheFirstRunSaved) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    runScript("load 3\ntap Counter\ntap Counter\nquit\n", options);
    const ScriptResult second = runScript("load 3\ntap Counter\nsettings\n", options);
    EXPECT_EQ(second.lastSettings()["demoTaps"], 3);
    std::filesystem::remove_all(folder);
}

TEST(ScriptLine, SplitsOnBlanksAndKeepsQuotedValuesWhole) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  tap   GameCtrl/Point1  ", {"tap", "GameCtrl/Point1"}},
        {"set-str leaveTime \"2026-12-23 10:00:00\"", {"set-str", "leaveTime", "2026-12-23 10:00:00"}},
        {"message SDK OnAdClose \"\"", {"message", "SDK", "OnAdClose", ""}},
        {"set-str k \"a # b\" # comment", {"set-str", "k", "a # b"}},
        {"# only a comment", {}},
        {"", {}},
        // Inside quotes a backslash escapes a quote, a backslash or a new line, and is itself otherwise.
        {R"(set-str k "say \"hi\"\nC:\\dir\x")", {"set-str", "k", "say \"hi\"\nC:\\dir\\x"}},
        {R"(set-str k C:\dir)", {"set-str", "k", "C:\\dir"}},
    };
    for (const auto& c : cases) {
        const auto words = app::splitScriptLine(c.line);
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    EXPECT_FALSE(app::splitScriptLine("set-str k \"open"));
    EXPECT_FALSE(app::splitScriptLine(R"(set-str k "open\")"));
    // Any text, quoted, splits back to itself.
    for (const std::string& text : {std::string("plain"), std::string("a \"b\" \\ c\nd # e"), std::string("\\"), std::string()}) {
        const auto words = app::splitScriptLine("set-str k " + app::quoteScriptWord(text));
        ASSERT_TRUE(words && words->size() == 3) << text;
        EXPECT_EQ((*words)[2], text);
    }
}

TEST(ScriptRunner, AShotIsAPictureOfTheFrameAtTheDesignSize) {
    const auto file = std::filesystem::temp_directory_path() / ("spinyard-shot-" + std::to_string(::getpid()) + ".png");
    const ScriptResult r = runScript("load 2\nframes 2\nshot " + file.string() + "\n");
    ASSERT_EQ(r.status, 0) << r.lines.back().dump();
    const auto picture = render::readPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(picture->height, 1280);
    // Not blank: the gallery shows many colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->height; y += 16)
        for (int x = 0; x < picture->width; x += 16) {
            const uint8_t* p = picture->pixel(x, y);
            colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 200u);
    std::filesystem::remove(file);
}
