// Time away is the time the game was closed, however it closed: a crash does not pay the time
// played as time away, and a wall clock moved back and forth pays nothing twice.
#include <gtest/gtest.h>

#include "ProgramProcess.h"
#include "ScriptHarness.h"
#include "platform/settings/TempFolder.h"

namespace {

using settings::testing::TempFolder;

app::ScriptRunner::Options onFolder(const std::filesystem::path& folder) {
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    return options;
}

// A start at `clock`: the seconds of time away the offline earnings counted.
double secondsAwayAt(const std::filesystem::path& folder, const std::string& clock) {
    const ScriptResult run = runScript("clock \"" + clock + "\"\nload 1\nwait 1\ndump GameCtrl/Gain\nquit\n", onFolder(folder));
    EXPECT_EQ(run.status, 0);
    return run.lastDump()["components"]["GainCtrl"]["leaveSecond"].get<double>();
}

const std::string kSpinnerOnTheBoard = "set-int Point_1 5\n";

} // namespace

TEST(TimeAway, AKillAfterAnHourOfPlayPaysOnlyTheTimeSinceTheLastSave) {
    TempFolder folder;
    {
        ProgramProcess player(folder.path());
        player.send("clock \"2026-06-01 12:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n" + kPastTutorial +
                    kSpinnerOnTheBoard + "load 1\nwait 3600\nclock \"2026-06-01 13:00:00\"\nsettings\n");
        ASSERT_NE(player.waitForLine("{\"settings\""), "");
        player.killNow();
    }
    // 30 s after the kill; the periodic save may be up to one period older than the kill.
    const double away = secondsAwayAt(folder.path(), "2026-06-01 13:00:30");
    EXPECT_GE(away, 30);
    EXPECT_LE(away, 30 + 10 + 1);
}

TEST(TimeAway, AClockMovedBackAndForthAgainPaysNoThreeHours) {
    TempFolder folder;
    ASSERT_EQ(runScript("clock \"2026-06-01 12:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n" + kPastTutorial +
                            kSpinnerOnTheBoard + "load 1\nwait 5\nquit\n",
                        onFolder(folder.path()))
                  .status,
              0);
    EXPECT_EQ(secondsAwayAt(folder.path(), "2026-05-29 12:00:00"), 0) << "three days back";
    const double away = secondsAwayAt(folder.path(), "2026-06-01 12:01:00");
    EXPECT_LE(away, 60) << "forward again: only the minute since the first game closed";
}
