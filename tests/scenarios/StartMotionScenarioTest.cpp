#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

// The start scene is alive: its spinners and sunburst turn, its spinners float, and it keeps
// doing so for as long as it is shown.
TEST(StartMotionScenario, SpinnersAndSunburstTurnAndFloat) {
    const ScriptResult r = runScript("load 0\nframes 2\ndump StartScene\nwait 0.5\ndump StartScene\nquit\n");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.withKey("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const auto angle = [](const json& scene, const char* name) {
        const json* holder = dumpChild(scene, name);
        EXPECT_NE(holder, nullptr) << name;
        if (holder == nullptr) return 0.0;
        const json* turning = dumpChild(*holder, "Picture");
        const json& turner = (turning ? *turning : *holder)["components"]["Turner"];
        return turner["angle"].get<double>();
    };
    for (const char* name : {"Sunburst", "HeroBig", "HeroLeft", "HeroRight"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(std::fabs(angle(dumps[1]["dump"], name) - angle(dumps[0]["dump"], name)), 2.0) << "it turned";
    }
    const json* before = dumpChild(dumps[0]["dump"], "HeroLeft");
    const json* after = dumpChild(dumps[1]["dump"], "HeroLeft");
    ASSERT_TRUE(before && after);
    EXPECT_NE((*before)["pos"][1], (*after)["pos"][1]) << "it floats";
}
