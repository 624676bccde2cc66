#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"

namespace audio {
namespace {

class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest() {
        voice = mixer.createVoice();
        mixer.setClip(voice, test::steadyClip(10 * AudioClip::sampleRate, 0.5f));
        mixer.play(voice);
    }

    AudioMixer mixer{2};
    VoiceId voice;
};

TEST_F(AudioOutputTest, SilentOutputMovesTheMixerOnByTheTimeThatPassed) {
    NullAudioOutput output(mixer);
    EXPECT_FALSE(output.audible());
    output.advance(0.5);
    EXPECT_EQ(mixer.position(voice), 22050u);
}

TEST_F(AudioOutputTest, SilentOutputCarriesFractionsOfAFrameOver) {
    NullAudioOutput output(mixer);
    for (int i = 0; i < 144; ++i) output.advance(1.0 / 144.0);  // 306.25 frames each
    EXPECT_NEAR(static_cast<double>(output.framesMixed()), 44100.0, 1.0);
    EXPECT_EQ(mixer.position(voice), output.framesMixed());
}

TEST_F(AudioOutputTest, SilentOutputIgnoresNonsenseTimeAndCapsLongStalls) {
    NullAudioOutput output(mixer);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) output.advance(bad);
    EXPECT_EQ(mixer.position(voice), 0u);
    output.advance(3600.0);
    EXPECT_EQ(mixer.position(voice), static_cast<std::size_t>(AudioClip::sampleRate));
}

TEST_F(AudioOutputTest, SdlOutputWithoutADeviceLogsOnceAndActsAsTheSilentOne) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    {
        SdlAudioOutput output(mixer);
        EXPECT_FALSE(output.audible());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("Audio: no sound device", 0), 0u) << log.lines[0];
        output.advance(0.25);
        EXPECT_EQ(mixer.position(voice), 11025u);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AudioOutputTest, SuspendedOutputHoldsEverySourceInPlace) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    for (const AudioOutput::Kind kind : {AudioOutput::Kind::silent, AudioOutput::Kind::device}) {
        SCOPED_TRACE(static_cast<int>(kind));
        mixer.play(voice);  // from the beginning
        const std::unique_ptr<AudioOutput> output = AudioOutput::open(kind, mixer);
        output->advance(0.1);
        output->setSuspended(true);
        output->advance(0.5);
        EXPECT_EQ(mixer.position(voice), 4410u);
        output->setSuspended(false);
        output->advance(0.1);
        EXPECT_EQ(mixer.position(voice), 8820u);
        EXPECT_FALSE(output->audible());
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace audio
