// One game per data folder: a second game on a folder that a running one holds exits with status
// 1 and writes nothing, so the two can never mix their boards key by key.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "ProgramProcess.h"
#include "ScriptHarness.h"
#include "platform/settings/FolderLock.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/settings/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using settings::FolderLock;
using settings::testing::TempFolder;

app::ScriptRunner::Options onFolder(const fs::path& folder) {
    app::ScriptRunner::Options options;
    options.session.dataFolder = folder;
    return options;
}

} // namespace

TEST(OneGamePerFolder, ASecondRunnerExitsWithOneAndTheBoardStaysTheFirsts) {
    TempFolder folder;
    std::ostringstream firstOut;
    auto first = std::make_unique<app::ScriptRunner>(onFolder(folder.path()), firstOut);
    std::istringstream firstScript(kJustLeft + "set-int Point_1 5\nset-int Point_2 4\nload 1\nsettings\n");
    ASSERT_EQ(first->run(firstScript), 0);   // its session, and the folder, stay open until it goes

    const ScriptResult second =
        runScript(kJustLeft + "set-int Point_1 3\nset-int Point_2 -1\nload 1\nwait 11\nquit\n", onFolder(folder.path()));
    EXPECT_EQ(second.status, 1);
    ASSERT_EQ(second.withKey("error").size(), 1u);
    EXPECT_NE(second.withKey("error")[0]["error"].get<std::string>().find("another game is running on"), std::string::npos);
    EXPECT_TRUE(second.withKey("log").empty()) << "the second game started";

    first.reset();
    auto store = settings::SqliteSettings::open(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Point_1"), 5);
    EXPECT_EQ(store->getInt("Point_2"), 4);
}

TEST(OneGamePerFolder, TheProgramOnAHeldFolderExitsWithOneAndWritesNothing) {
    TempFolder folder;
    FolderLock::Refusal refusal;
    std::string why;
    auto held = FolderLock::take(folder.path(), refusal, why);
    ASSERT_TRUE(held) << why;

    ProgramProcess second(folder.path());
    second.send(kJustLeft + "set-int Point_1 3\nload 1\nquit\n");
    EXPECT_EQ(second.finish(), 1);
    ASSERT_FALSE(second.lines().empty());
    EXPECT_EQ(second.lines().back().rfind("{\"error\"", 0), 0u) << second.lines().back();
    EXPECT_FALSE(fs::exists(folder.path() / settings::SqliteSettings::fileName));
}

TEST(OneGamePerFolder, AKilledGameLeavesNoLockBehind) {
    TempFolder folder;
    {
        ProgramProcess killed(folder.path());
        killed.send(kJustLeft + "set-int Point_1 5\nload 1\nsettings\n");
        ASSERT_NE(killed.waitForLine("{\"settings\""), "");
        killed.killNow();
    }
    const ScriptResult next = runScript(kJustLeft + "load 1\nquit\nsettings\n", onFolder(folder.path()));
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.lastSettings()["Point_1"], 5);
}
