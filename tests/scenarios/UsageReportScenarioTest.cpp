#include <gmock/gmock.h>

#include "ScriptHarness.h"

namespace {

TEST(UsageReportScenario, StartPauseResumeAndQuitAreReportedInOrder) {
    const ScriptResult r = runScript(kJustLeft + R"(
        load 1
        wait 1
        pause
        resume
        reports
        quit
        reports
        frames 5
    )");
    EXPECT_EQ(r.status, 0);
    const auto reports = r.withKey("reports");
    ASSERT_EQ(reports.size(), 2u) << "read once before and once after the quit; other lines after it are ignored";
    std::vector<std::string> events;
    for (const auto& report : reports[1]["reports"]) events.push_back(report["event"]);
    EXPECT_THAT(events, ::testing::ElementsAre("start", "pause", "resume", "quit"));
    EXPECT_EQ(reports[0]["reports"].size(), 3u);
    EXPECT_EQ(reports[1]["reports"][1]["scene"], "Game");
    EXPECT_EQ(reports[1]["reports"][0]["t"], 0);
    EXPECT_EQ(reports[1]["reports"][1]["time"].get<std::string>().substr(0, 10), "2026-06-01");
}

} // namespace
