// Pausing the app (it goes to the background, where it may be killed without notice) saves
// what the owners hold: the controller's progress and every point of the board.
#include <gtest/gtest.h>

#include <string>

#include "ScriptHarness.h"

namespace {

const nlohmann::json* componentOf(const nlohmann::json& dump, const std::string& component) {
    if (!dump.contains("components") || !dump["components"].contains(component)) return nullptr;
    return &dump["components"][component];
}

} // namespace

TEST(PauseSave, CoinsEarnedSinceTheLastSaveAreStoredAtPause) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 6\nload 1\nwait 5\npause\nsettings\ndump GameCtrl\n");
    const nlohmann::json* game = componentOf(r.lastDump(), "GameCtrl");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(r.lastSettings().contains("numCoin")) << r.lastSettings().dump();
    EXPECT_NE(r.lastSettings()["numCoin"], "0");
    EXPECT_EQ(r.lastSettings()["numCoin"], (*game)["numCoin"]);
}

// A point's state written over behind its back (a failed or foreign write) is written again
// from the board at pause.
TEST(PauseSave, EveryPointWritesItsStateAgainAtPause) {
    const ScriptResult r = runScript(kJustLeft + "set-int Point_1 6\nload 1\nframes 2\n"
                                                 "set-int Point_1 3\nset-int Point_2 9\npause\nsettings\n");
    EXPECT_EQ(r.lastSettings()["Point_1"], 6);
    EXPECT_EQ(r.lastSettings()["Point_2"], -1);
}
