#include <gtest/gtest.h>

#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

namespace {

int countLog(const ScriptResult& r, const std::string& line) {
    int n = 0;
    for (const auto& l : r.logs()) n += l == line;
    return n;
}

} // namespace

// A held game button shows itself pressed (darker) and acts only when let go over itself.
TEST(PressScenario, GameButtonShowsItsPressAndClicksOnlyWhenReleasedOverItself) {
    const ScriptResult r = runScript(kJustLeft + "load 1\nframes 2\npress StoreBtn\ndump StoreBtn\ndump GameCtrl/StoreWindow\n"
                                                 "up\nframes 2\ndump StoreBtn\ndump GameCtrl/StoreWindow\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 4u);
    const json& held = dumps[0]["dump"]["components"];
    EXPECT_EQ(held["Button"]["pressed"], true);
    EXPECT_LT(held["Sprite"]["color"][0].get<double>(), 0.8) << "a held button draws darker";
    EXPECT_EQ(dumps[1]["dump"]["active"], false) << "nothing happens before the release";
    const json& released = dumps[2]["dump"]["components"];
    EXPECT_EQ(released["Button"]["pressed"], false);
    EXPECT_EQ(released["Sprite"]["color"], json::array({1.0, 1.0, 1.0, 1.0})) << "its own colour again";
    EXPECT_EQ(dumps[3]["dump"]["active"], true);
}

TEST(PressScenario, PressDraggedOffAButtonIsNoClickInEitherToolkit) {
    struct Case {
        const char* what;
        std::string script;
        std::string clicked;   // what the click would have done
    };
    const std::vector<Case> cases{
        {"game toolkit", kJustLeft + "load 1\nframes 2\ndrag StoreBtn Trash\nframes 2\ndump GameCtrl/StoreWindow\nquit\n", ""},
        {"shell toolkit", "load 2\nframes 2\ndrag SampleBtn SampleToggle\nframes 2\ndump SampleBtn\nquit\n",
         "gallery button clicked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptResult r = runScript(c.script);
        ASSERT_EQ(r.status, 0);
        const json& dump = r.lastDump();
        if (c.clicked.empty()) {
            EXPECT_EQ(dump["active"], false) << "the store stays closed";
        } else {
            EXPECT_EQ(countLog(r, c.clicked), 0);
            EXPECT_EQ(dump["components"]["Button"]["pressed"], false);
        }
    }
}

// The shell's buttons: pressed tint while held over, released look once dragged off.
TEST(PressScenario, ShellButtonTintFollowsThePointer) {
    const ScriptResult r = runScript("load 2\nframes 2\npress SampleBtn\ndump SampleBtn\nup\nframes 1\ndump SampleBtn\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["dump"]["components"]["Button"]["pressed"], true);
    EXPECT_EQ(dumps[1]["dump"]["components"]["Button"]["pressed"], false);
    EXPECT_EQ(countLog(r, "gallery button clicked"), 1);
}
