#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScriptHarness.h"

using nlohmann::json;

// The start scene is alive: its spinners turn and float and its twinkles come and go, for as
// long as it is shown; the rays behind them stand still (drawn once by the window).
TEST(StartMotionScenario, SpinnersTurnAndFloatAndTwinklesComeAndGo) {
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
    for (const char* name : {"HeroBig", "HeroLeft", "HeroRight"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(std::fabs(angle(dumps[1]["dump"], name) - angle(dumps[0]["dump"], name)), 2.0) << "it turned";
    }
    const json* before = dumpChild(dumps[0]["dump"], "HeroLeft");
    const json* after = dumpChild(dumps[1]["dump"], "HeroLeft");
    ASSERT_TRUE(before && after);
    EXPECT_NE((*before)["pos"][1], (*after)["pos"][1]) << "it floats";

    const auto alpha = [](const json& scene, const char* name) {
        const json* twinkle = dumpChild(scene, name);
        EXPECT_NE(twinkle, nullptr) << name;
        return twinkle ? (*twinkle)["components"]["Sprite"]["color"][3].get<double>() : 0.0;
    };
    EXPECT_GT(std::fabs(alpha(dumps[1]["dump"], "Twinkle1") - alpha(dumps[0]["dump"], "Twinkle1")), 0.1) << "it twinkles";
    const json* rays = dumpChild(dumps[1]["dump"], "Sunburst");
    ASSERT_NE(rays, nullptr);
    EXPECT_FALSE((*rays)["components"].contains("Turner")) << "the rays stand still";
}
