#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioTestSupport.h"

namespace audio {
namespace {

using test::fiveFrames;
using test::mixLeft;
using test::monoClip;
using test::steadyClip;


class AudioMixerTest : public ::testing::Test {
protected:
    VoiceId voiceWith(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        const VoiceId id = mixer.createVoice();
        mixer.setClip(id, std::move(clip));
        mixer.setLoop(id, loop);
        return id;
    }

    AudioMixer mixer{4};
};

TEST_F(AudioMixerTest, VolumeScalesBothChannelsAndIsLimitedToZeroToOne) {
    struct Case {
        float volume;
        float heard;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{1.0f, 0.8f}, Case{0.25f, 0.2f}, Case{0.0f, 0.0f}, Case{1.5f, 0.8f},
                         Case{-1.0f, 0.0f}, Case{nan, 0.0f}}) {
        SCOPED_TRACE(c.volume);
        AudioMixer fresh{1};
        const VoiceId id = fresh.createVoice();
        fresh.setClip(id, steadyClip(16, 0.8f));
        fresh.setVolume(id, c.volume);
        fresh.play(id);
        std::vector<float> out(2 * 4);
        fresh.mix(out.data(), 4);
        for (float sample : out) EXPECT_FLOAT_EQ(sample, c.heard);
    }
}

TEST_F(AudioMixerTest, StereoClipKeepsItsSidesAndVoicesAddUpWithinLimits) {
    const VoiceId stereo = voiceWith(AudioClip::make("stereo", 2, {0.5f, -0.25f, 0.5f, -0.25f}));
    const VoiceId loud = voiceWith(steadyClip(2, 0.75f));
    mixer.play(stereo);
    mixer.play(loud);
    std::vector<float> out(4);
    mixer.mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 1.25 limited
    EXPECT_FLOAT_EQ(out[1], 0.5f);
}

TEST_F(AudioMixerTest, LoopWrapsToItsFirstFrameWithinTheSameBuffer) {
    const VoiceId id = voiceWith(monoClip(fiveFrames), true);
    mixer.play(id);
    const std::vector<float> heard = mixLeft(mixer, 12);
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f, 0.2f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(heard[i], expected[i]) << "frame " << i;
    EXPECT_EQ(mixer.position(id), 2u);
    EXPECT_TRUE(mixer.isPlaying(id));
}

TEST_F(AudioMixerTest, LoopAcrossBufferBoundariesHasNoGap) {
    const VoiceId id = voiceWith(monoClip(fiveFrames), true);
    mixer.play(id);
    std::vector<float> heard;
    for (std::size_t block : {3u, 3u, 3u, 1u}) {
        const std::vector<float> piece = mixLeft(mixer, block);
        heard.insert(heard.end(), piece.begin(), piece.end());
    }
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_FLOAT_EQ(heard[i], fiveFrames[i % 5]) << "frame " << i;
}

TEST_F(AudioMixerTest, FinishedVoiceWithoutLoopStopsAndRewinds) {
    for (std::size_t frames : {5u, 8u}) {
        SCOPED_TRACE(frames);
        const VoiceId id = voiceWith(monoClip(fiveFrames));
        mixer.play(id);
        const std::vector<float> heard = mixLeft(mixer, frames);
        for (std::size_t i = 0; i < frames; ++i) EXPECT_FLOAT_EQ(heard[i], i < 5 ? fiveFrames[i] : 0.0f);
        EXPECT_FALSE(mixer.isPlaying(id));
        EXPECT_EQ(mixer.position(id), 0u);
        EXPECT_EQ(mixLeft(mixer, 1)[0], 0.0f);
        mixer.releaseVoice(id);
    }
}

TEST_F(AudioMixerTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    const VoiceId id = voiceWith(monoClip(fiveFrames));
    mixer.play(id);
    mixLeft(mixer, 2);
    mixer.pause(id);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_TRUE(mixer.isPaused(id));
    EXPECT_EQ(mixLeft(mixer, 4), std::vector<float>(4, 0.0f));
    EXPECT_EQ(mixer.position(id), 2u);

    mixer.unPause(id);
    EXPECT_TRUE(mixer.isPlaying(id));
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.3f);
}

TEST_F(AudioMixerTest, PlayResumesAPausedVoiceAndRestartsOtherwise) {
    const VoiceId id = voiceWith(monoClip(fiveFrames));
    mixer.play(id);
    mixLeft(mixer, 2);
    mixer.pause(id);
    mixer.play(id);
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.3f);

    mixer.play(id);  // while playing: from the beginning
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.1f);

    mixer.stop(id);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mixLeft(mixer, 1)[0], 0.0f);
    mixer.play(id);
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.1f);
}

TEST_F(AudioMixerTest, GlobalPauseSilencesAllButVoicesThatIgnoreIt) {
    const VoiceId held = voiceWith(steadyClip(100, 0.25f));
    const VoiceId music = voiceWith(steadyClip(100, 0.5f));
    mixer.setIgnoresGlobalPause(music, true);
    mixer.play(held);
    mixer.play(music);

    mixer.setGlobalPause(true);
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<float>(10, 0.5f));
    EXPECT_EQ(mixer.position(held), 0u);
    EXPECT_EQ(mixer.position(music), 10u);
    EXPECT_TRUE(mixer.isPlaying(held));  // its own state is untouched

    mixer.setGlobalPause(false);
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<float>(10, 0.75f));
    EXPECT_EQ(mixer.position(held), 10u);
}

TEST_F(AudioMixerTest, SilenceHoldsMuteTheMixWhileVoicesMoveOnAndEachHolderReleasesItsOwn) {
    const VoiceId music = voiceWith(steadyClip(1000, 0.5f), true);
    mixer.setIgnoresGlobalPause(music, true);
    mixer.play(music);

    mixer.holdSilence("Video");
    mixer.holdSilence("Video");   // counted once
    mixer.holdSilence("Muted");
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<float>(10, 0.0f));
    EXPECT_EQ(mixer.position(music), 10u) << "the music moves on unheard";

    mixer.releaseSilence("Video");
    mixer.releaseSilence("Other");   // not a holder: changes nothing
    EXPECT_TRUE(mixer.silenced());
    EXPECT_EQ(mixer.silenceHolders(), std::vector<std::string>{"Muted"});
    EXPECT_EQ(mixLeft(mixer, 10), std::vector<float>(10, 0.0f));

    mixer.releaseSilence("Muted");
    EXPECT_FALSE(mixer.silenced());
    const std::vector<float> heard = mixLeft(mixer, 1000);
    EXPECT_GT(heard[0], 0.0f);
    EXPECT_LT(heard[0], 0.01f) << "fades in rather than clicking";
    EXPECT_FLOAT_EQ(heard[999], 0.5f);
}

TEST_F(AudioMixerTest, VolumeChangeWhilePlayingGlidesWithoutAJump) {
    const VoiceId id = voiceWith(steadyClip(2000, 1.0f));
    mixer.play(id);
    mixLeft(mixer, 10);
    mixer.setVolume(id, 0.0f);
    const std::vector<float> heard = mixLeft(mixer, 1000);
    float previous = 1.0f;
    for (float sample : heard) {
        EXPECT_LE(sample, previous);
        EXPECT_LT(previous - sample, 0.01f);
        previous = sample;
    }
    EXPECT_EQ(heard[500], 0.0f);  // silent within about 10 ms
}

TEST_F(AudioMixerTest, NewClipStopsAndRewinds) {
    const VoiceId id = voiceWith(monoClip(fiveFrames));
    mixer.play(id);
    mixLeft(mixer, 3);
    mixer.setClip(id, steadyClip(4, 0.9f));
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mixer.position(id), 0u);
    mixer.play(id);
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.9f);
}

TEST_F(AudioMixerTest, VoiceWithoutClipOrWithEmptyClipStaysSilent) {
    const VoiceId bare = mixer.createVoice();
    mixer.play(bare);
    EXPECT_FALSE(mixer.isPlaying(bare));
    const VoiceId empty = voiceWith(monoClip({}), true);
    mixer.play(empty);
    EXPECT_EQ(mixLeft(mixer, 4), std::vector<float>(4, 0.0f));
    EXPECT_FALSE(mixer.isPlaying(empty));
}

TEST_F(AudioMixerTest, ReleasedHandleCannotReachTheVoiceThatReusesItsSlot) {
    const VoiceId old = voiceWith(monoClip(fiveFrames));
    mixer.releaseVoice(old);
    const VoiceId reused = voiceWith(steadyClip(10, 0.5f));
    ASSERT_NE(old, reused);
    mixer.play(reused);
    mixer.stop(old);
    mixer.setVolume(old, 0.0f);
    EXPECT_FALSE(mixer.isPlaying(old));
    EXPECT_TRUE(mixer.isPlaying(reused));
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.5f);
}

TEST_F(AudioMixerTest, RunningOutOfVoicesLogsOnceAndGivesAHarmlessHandle) {
    for (int i = 0; i < mixer.voiceCapacity(); ++i) ASSERT_TRUE(mixer.createVoice().valid());
    test::LogCapture log;
    const VoiceId none = mixer.createVoice();
    EXPECT_FALSE(none.valid());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("voices are in use"), std::string::npos);
    mixer.play(none);
    EXPECT_FALSE(mixer.isPlaying(none));
    EXPECT_EQ(mixer.voicesInUse(), mixer.voiceCapacity());
}

TEST_F(AudioMixerTest, OneShotsOverlapAndFreeTheirVoicesWhenDone) {
    ASSERT_TRUE(mixer.playOneShot(monoClip(fiveFrames), 1.0f, false));
    mixLeft(mixer, 2);
    ASSERT_TRUE(mixer.playOneShot(monoClip(fiveFrames), 0.5f, false));
    EXPECT_EQ(mixer.voicesInUse(), 2);
    const std::vector<float> heard = mixLeft(mixer, 4);
    const std::vector<float> expected{0.3f + 0.05f, 0.4f + 0.1f, 0.5f + 0.15f, 0.2f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(heard[i], expected[i]) << i;
    mixLeft(mixer, 1);
    EXPECT_EQ(mixer.voicesInUse(), 0);

    // Finished shots are taken back, so a busy stream of effects never runs out of voices.
    test::LogCapture log;
    for (int round = 0; round < 3 * mixer.voiceCapacity(); ++round) {
        ASSERT_TRUE(mixer.playOneShot(steadyClip(1, 0.1f), 1.0f, false));
        mixLeft(mixer, 1);
    }
    EXPECT_TRUE(mixer.createVoice().valid());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioMixerTest, OneShotsBeyondTheVoicesLogAndDoNotDisturbOthers) {
    const VoiceId music = voiceWith(steadyClip(100, 0.25f), true);
    mixer.play(music);
    test::LogCapture log;
    int accepted = 0;
    for (int i = 0; i < mixer.voiceCapacity(); ++i) accepted += mixer.playOneShot(steadyClip(50, 0.1f), 1.0f, false);
    EXPECT_EQ(accepted, mixer.voiceCapacity() - 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(mixer.isPlaying(music));
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.25f + 0.1f * static_cast<float>(accepted));
}

TEST_F(AudioMixerTest, OneShotCannotBeReachedThroughAnOldHandleOfItsSlot) {
    const VoiceId old = mixer.createVoice();
    mixer.releaseVoice(old);
    ASSERT_TRUE(mixer.playOneShot(steadyClip(10, 0.5f), 1.0f, false));
    mixer.stop(old);
    mixer.setVolume(old, 0.0f);
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.5f);
}

} // namespace
} // namespace audio
