#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioTestSupport.h"

namespace audio {
namespace {

TEST(AudioClipTest, MonoPlaysOnBothSidesAndStereoKeepsEach) {
    const auto mono = AudioClip::make("mono", 1, {0.5f, -0.5f});
    EXPECT_EQ(mono->frames(), 2u);
    EXPECT_EQ(mono->left(1), -0.5f);
    EXPECT_EQ(mono->right(1), -0.5f);
    const auto stereo = AudioClip::make("stereo", 2, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(stereo->frames(), 2u);
    EXPECT_EQ(stereo->left(1), 0.3f);
    EXPECT_EQ(stereo->right(1), 0.4f);
    EXPECT_DOUBLE_EQ(AudioClip::make("s", 1, std::vector<float>(44100))->seconds(), 1.0);
}

TEST(AudioClipTest, BadInputLogsOneLineAndKeepsWhatCanBeUsed) {
    struct Case {
        int channels;
        std::vector<float> samples;
        std::vector<float> kept;
        const char* logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {3, {0.1f, 0.2f, 0.3f}, {}, "not mono or stereo"},
        {2, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f}, "incomplete"},
        {1, {2.0f, -3.0f, nan, 0.5f}, {1.0f, -1.0f, 0.0f, 0.5f}, "limited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        test::LogCapture log;
        const auto clip = AudioClip::make("bad", c.channels, c.samples);
        EXPECT_EQ(clip->samples(), c.kept);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("\"bad\""), std::string::npos);
    }
}

} // namespace
} // namespace audio
