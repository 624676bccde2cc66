#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"

namespace {

struct FrameCase {
    const char* name;
    float timeScale;
    float realSeconds;
    float expectedUnscaled;
    float expectedScaled;
};

class EngineTimeFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(EngineTimeFrame, OneFrameIsClampedThenScaled) {
    const FrameCase& c = GetParam();
    engine::Time time;
    time.setTimeScale(c.timeScale);
    time.beginFrame(c.realSeconds);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.expectedUnscaled);
    EXPECT_FLOAT_EQ(time.deltaTime(), c.expectedScaled);
    EXPECT_DOUBLE_EQ(time.realTime(), c.expectedUnscaled);
    EXPECT_DOUBLE_EQ(time.time(), c.expectedScaled);
    EXPECT_EQ(time.frameCount(), 1);
}

constexpr float kMax = 1.0f / 3.0f;
INSTANTIATE_TEST_SUITE_P(
    Frames, EngineTimeFrame,
    ::testing::Values(FrameCase{"Plain", 1, 0.25f, 0.25f, 0.25f},
                      FrameCase{"DebuggerStop", 1, 3600, kMax, kMax},
                      FrameCase{"ScaleZero", 0, 0.25f, 0.25f, 0},
                      FrameCase{"DoubleSpeed", 2, 0.25f, 0.25f, 0.5f},
                      FrameCase{"NegativeIsNothing", 1, -1, 0, 0},
                      FrameCase{"NaNIsNothing", 1, std::numeric_limits<float>::quiet_NaN(), 0, 0},
                      FrameCase{"InfinityIsClamped", 1, std::numeric_limits<float>::infinity(), kMax, kMax}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EngineTime, NegativeScaleIsZeroAndTheClampCanBeSet) {
    engine::Time time;
    time.setTimeScale(-3);
    EXPECT_EQ(time.timeScale(), 0);
    time.setTimeScale(1);
    time.setMaximumDeltaTime(2);
    time.beginFrame(1.5f);
    time.beginFrame(0.5f);
    EXPECT_DOUBLE_EQ(time.time(), 2.0);
    EXPECT_DOUBLE_EQ(time.realTime(), 2.0);
    time.setMaximumDeltaTime(0);
    EXPECT_GT(time.maximumDeltaTime(), 0) << "a frame can always move time on";
}

} // namespace
