#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/TimeScale.h"

namespace {

// One step on the scale: a hold taken (+name) or released (-name).
struct HoldCase {
    const char* name;
    std::vector<std::string> steps;
    float expected;
    std::vector<std::string> holders;
};

class TimeScaleHolds : public ::testing::TestWithParam<HoldCase> {};

TEST_P(TimeScaleHolds, TimeRunsOnlyWhenNoHolderIsLeft) {
    const HoldCase& c = GetParam();
    engine::TimeScale scale;
    for (const std::string& step : c.steps) {
        if (step[0] == '+')
            scale.hold(step.substr(1));
        else
            scale.release(step.substr(1));
    }
    EXPECT_EQ(scale.value(), c.expected);
    EXPECT_EQ(scale.holders(), c.holders);
    EXPECT_EQ(scale.isHeld(), !c.holders.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TimeScaleHolds,
    ::testing::Values(HoldCase{"NothingHeld", {}, 1, {}},
                      HoldCase{"OneHold", {"+Video"}, 0, {"Video"}},
                      HoldCase{"TakenAndReleased", {"+Video", "-Video"}, 1, {}},
                      HoldCase{"AnotherHoldersReleaseLeavesItHeld", {"+Pause", "-Video"}, 0, {"Pause"}},
                      HoldCase{"TwoHoldersNeedBothReleases", {"+Pause", "+Video", "-Video"}, 0, {"Pause"}},
                      HoldCase{"InTheOrderTaken", {"+Video", "+Pause"}, 0, {"Video", "Pause"}},
                      HoldCase{"ASecondTakeIsNotCounted", {"+Video", "+Video", "-Video"}, 1, {}},
                      HoldCase{"AReleaseWithoutATakeIsNothing", {"-Video", "-Video"}, 1, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TimeScale, HoldsStopGameTimeWhateverTheBaseAndLetItGoOnAtTheBase) {
    engine::Time time;
    time.setTimeScale(2);
    time.scale().hold("Loading");
    time.beginFrame(0.25f);
    EXPECT_EQ(time.deltaTime(), 0);
    EXPECT_EQ(time.unscaledDeltaTime(), 0.25f) << "real time runs on";
    time.scale().release("Loading");
    time.beginFrame(0.25f);
    EXPECT_EQ(time.deltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(time.time(), 0.5);

    time.setTimeScale(-1);
    EXPECT_EQ(time.scale().base(), 0) << "a negative base runs no time backwards";
}

} // namespace
