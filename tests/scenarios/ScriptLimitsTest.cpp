// Input the runner and the log take from outside is bounded: script lines, frame counts, clock
// steps, stored texts quoted in log lines and log lines themselves.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <streambuf>

#include "ScriptHarness.h"
#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"
#include "spinyard/ScriptLine.h"
#include "support/LogCapture.h"

namespace {

struct BadLine {
    const char* name;
    std::string line;
    std::string error;  // the start of the error it gives
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

const BadLine badLines[] = {
    {"FramesBeyondTheLongestWait", "frames 600000001", "line 2: bad frame count \"600000001\""},
    {"FramesOfTheLargestInteger", "frames 9223372036854775807", "line 2: bad frame count"},
    {"WaitBeyondTheLongestWait", "wait 10000001", "line 2: bad number of seconds"},
    {"ClockStepOfTheLargestInteger", "clock +9223372036854775807", "line 2: clock: a step of more than"},
    {"ClockStepOfTheSmallestInteger", "clock -9223372036854775808", "line 2: clock: a step of more than"},
    {"ClockStepPastTheLargestInteger", "clock +9223372036854775808", "line 2: bad number of seconds"},
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, IsAnErrorAndTheRunGoesOn) {
    const ScriptResult r = runScript("load 3\n" + GetParam().line + "\nframes 2\nsettings\n");
    EXPECT_EQ(r.status, 2);
    const auto errors = r.withKey("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["error"].get<std::string>().rfind(GetParam().error, 0), 0u) << errors[0]["error"];
    EXPECT_EQ(r.withKey("settings").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadLineTest, ::testing::ValuesIn(badLines),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ScriptLimits, TheLongestClockStepsAreAccepted) {
    const ScriptResult r = runScript("load 3\nclock +3153600000\nclock -3153600000\n");
    EXPECT_EQ(r.status, 0) << (r.withKey("error").empty() ? "" : r.withKey("error")[0].dump());
}

TEST(ScriptLimits, ALineLongerThanTheLimitEndsTheScript) {
    const std::string longLine = "set-str note \"" + std::string(app::kLongestScriptLine, 'x') + "\"";
    const ScriptResult r = runScript("load 3\n" + longLine + "\nsettings\n");
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.withKey("error").size(), 1u);
    EXPECT_EQ(r.withKey("error")[0]["error"], "line 2: longer than 65536 bytes; the script ends here");
    EXPECT_TRUE(r.withKey("settings").empty());
}

// Endless bytes without a newline, as `script /dev/zero` reads: the runner stops, holding one line at most.
class Zeros : public std::streambuf {
protected:
    int_type underflow() override {
        setg(block_, block_, block_ + sizeof block_);
        return 0;
    }

private:
    char block_[4096]{};
};

TEST(ScriptLimits, AnEndlessLineEndsTheScript) {
    Zeros zeros;
    std::istream in(&zeros);
    std::ostringstream out;
    app::ScriptRunner runner({}, out);
    EXPECT_EQ(runner.run(in), 2);
    EXPECT_NE(out.str().find("longer than"), std::string::npos);
}

TEST(ScriptLimits, AScriptThatIsAFolderExitsWithTwo) {
    const std::string command = std::string(SPINYARD_BINARY) + " script " + std::filesystem::temp_directory_path().string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    const std::string output(buffer, fread(buffer, 1, sizeof buffer - 1, pipe));
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(output, "{\"error\":\"the script is a folder, not a file\"}\n");
}

TEST(ScriptLimits, AHugeStoredTextIsQuotedOnlyInPart) {
    const auto folder = std::filesystem::temp_directory_path() / ("spinyard-huge-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    settings::SqliteSettings::open(folder)->setString("numCoin", std::string(10 * 1024 * 1024, '9') + "x");
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    const ScriptResult r = runScript(kJustLeft + "load 1\nframes 1\n", options);
    std::size_t longest = 0;
    int complaints = 0;
    for (const auto& line : r.logs()) {
        longest = std::max(longest, line.size());
        complaints += line.rfind("stored numCoin \"", 0) == 0;
    }
    EXPECT_EQ(complaints, 1);
    EXPECT_LT(longest, 300u);
    std::filesystem::remove_all(folder);
}

TEST(ScriptLimits, ALogLineIsCutAtTheLongestLine) {
    LogCapture log;
    engine::Log::line(std::string(engine::Log::kLongestLine + 10, 'a'));
    engine::Log::line(std::string(engine::Log::kLongestLine, 'b'));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(engine::Log::kLongestLine - 32, 'a') + "... (16394 bytes)");
    EXPECT_LE(lines[0].size(), engine::Log::kLongestLine);
    EXPECT_EQ(lines[1].size(), engine::Log::kLongestLine);
}

} // namespace
