#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/engine/Engine.h"

namespace audio {
namespace {

using namespace test;


class AudioSourceTest : public ::testing::Test {
protected:
    AudioMixer mixer{4};  // outlives the engine, whose objects hold its voices
    engine::Engine engine;
    engine::SceneObject& object = engine.createRoot("Orv_BGM Manager");
    AudioSource& source = object.addComponent<AudioSource>(mixer);
};

TEST_F(AudioSourceTest, SettingsMadeBeforePlayApplyToThePlayback) {
    source.setClip(monoClip(fiveFrames));
    source.setLoop(true);
    source.setVolume(0.5f);
    source.play();
    const std::vector<float> heard = mixLeft(mixer, 7);
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_FLOAT_EQ(heard[i], 0.5f * fiveFrames[i % 5]) << i;
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsLimitedAndReportedAsHeard) {
    for (const auto& [asked, kept] : {std::pair{0.79f, 0.79f}, {1.5f, 1.0f}, {-0.2f, 0.0f}}) {
        source.setVolume(asked);
        EXPECT_FLOAT_EQ(source.volume(), kept) << asked;
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayGoesOnFromIt) {
    // The music switch: off pauses, on plays again from where the music stood.
    source.setClip(monoClip(fiveFrames));
    source.setLoop(true);
    source.play();
    mixLeft(mixer, 3);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixLeft(mixer, 4), std::vector<float>(4, 0.0f));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.4f);

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.1f);
}

TEST_F(AudioSourceTest, ClipWithoutLoopEndsOnItsOwn) {
    source.setClip(monoClip(fiveFrames));
    source.play();
    mixLeft(mixer, 5);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseSilencesOnlySourcesThatDoNotIgnoreIt) {
    struct Case {
        bool ignoreListenerPause;
        bool globalPause;
        bool heard;
    };
    for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true},
                         Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "ignore " << c.ignoreListenerPause << " pause " << c.globalPause);
        source.setClip(monoClip(fiveFrames));
        source.setIgnoreListenerPause(c.ignoreListenerPause);
        source.play();
        mixer.setGlobalPause(c.globalPause);
        EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], c.heard ? 0.1f : 0.0f);
        EXPECT_TRUE(source.isPlaying());  // held, not stopped
        mixer.setGlobalPause(false);
        EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], c.heard ? 0.2f : 0.1f);  // a held source goes on from its place
    }
}

TEST_F(AudioSourceTest, SwitchedOffOrHiddenSourceStopsAndRefusesToPlay) {
    struct Case {
        const char* what;
        void (*hide)(AudioSource&);
        void (*show)(AudioSource&);
    };
    for (const Case c : {Case{"component off", [](AudioSource& s) { s.setEnabled(false); },
                              [](AudioSource& s) { s.setEnabled(true); }},
                         Case{"object hidden", [](AudioSource& s) { s.object().setActive(false); },
                              [](AudioSource& s) { s.object().setActive(true); }}}) {
        SCOPED_TRACE(c.what);
        source.setClip(monoClip(fiveFrames));
        source.setLoop(true);
        source.play();
        c.hide(source);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(mixLeft(mixer, 2), std::vector<float>(2, 0.0f));

        LogCapture log;
        source.play();
        source.playOneShot(monoClip(fiveFrames));
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(mixLeft(mixer, 2), std::vector<float>(2, 0.0f));
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("\"Orv_BGM Manager\""), std::string::npos) << log.lines[0];

        c.show(source);
        source.play();
        EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.1f);  // stopped, so it starts again from the beginning
        source.stop();
    }
}

TEST_F(AudioSourceTest, OneShotsRingOverTheSourceAndEachOther) {
    source.setClip(steadyClip(100, 0.25f));
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(steadyClip(2, 0.5f));
    source.playOneShot(steadyClip(4, 0.5f), 0.5f);
    // 0.125 from the source, 0.25 and 0.125 from the two shots while they last.
    const std::vector<float> heard = mixLeft(mixer, 5);
    const std::vector<float> expected{0.5f, 0.5f, 0.25f, 0.25f, 0.125f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(heard[i], expected[i]) << i;
    EXPECT_EQ(mixer.voicesInUse(), 1);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotFollowsTheSourcesListenerPauseRule) {
    for (const bool ignores : {false, true}) {
        SCOPED_TRACE(ignores);
        source.setIgnoreListenerPause(ignores);
        mixer.setGlobalPause(true);
        source.playOneShot(steadyClip(3, 0.5f));
        EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], ignores ? 0.5f : 0.0f);
        mixer.setGlobalPause(false);
        mixLeft(mixer, 3);  // let it finish
    }
}

TEST_F(AudioSourceTest, VoiceIsTakenAtTheFirstPlayAndGivenBackWhenDestroyed) {
    source.setClip(steadyClip(100, 0.5f));
    source.setVolume(0.5f);
    source.setIgnoreListenerPause(true);
    EXPECT_EQ(mixer.voicesInUse(), 0);
    source.play();
    source.stop();
    source.play();
    ASSERT_EQ(mixer.voicesInUse(), 1);
    mixer.setGlobalPause(true);
    EXPECT_FLOAT_EQ(mixLeft(mixer, 1)[0], 0.25f);  // settings made before the voice reached it
    engine.destroy(object);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(mixer.voicesInUse(), 0);
    EXPECT_EQ(mixLeft(mixer, 1)[0], 0.0f);
}

TEST_F(AudioSourceTest, DumpShowsWhatIsPlayingAndHow) {
    nlohmann::json fields;
    source.dumpFields(fields);
    EXPECT_TRUE(fields["clip"].is_null());
    EXPECT_EQ(fields["isPlaying"], false);

    source.setClip(AudioClip::make("BackgroundMusic", 1, std::vector<float>(10, 0.1f)));
    source.setLoop(true);
    source.setIgnoreListenerPause(true);
    source.setVolume(0.6f);
    source.play();
    source.dumpFields(fields);
    EXPECT_EQ(fields["clip"], "BackgroundMusic");
    EXPECT_EQ(fields["isPlaying"], true);
    EXPECT_EQ(fields["loop"], true);
    EXPECT_EQ(fields["ignoreListenerPause"], true);
    EXPECT_FLOAT_EQ(fields["volume"].get<float>(), 0.6f);
    EXPECT_EQ(fields["enabled"], true);
}

TEST(AudioListenerTest, ItsPauseIsTheGlobalPauseOfTheEnginesMixer) {
    engine::Engine engine;
    engine::SceneObject& object = engine.createRoot("Sounds");
    auto& effect = object.addComponent<AudioSource>();
    auto& music = object.addComponent<AudioSource>();
    effect.setClip(steadyClip(10, 0.25f));
    music.setClip(steadyClip(10, 0.5f));
    music.setIgnoreListenerPause(true);
    effect.play();
    music.play();

    AudioListener::setPause(engine, true);
    EXPECT_TRUE(AudioListener::pause(engine));
    EXPECT_FLOAT_EQ(mixLeft(AudioMixer::of(engine), 1)[0], 0.5f);
    AudioListener::setPause(engine, false);
    EXPECT_FALSE(AudioListener::pause(engine));
    EXPECT_FLOAT_EQ(mixLeft(AudioMixer::of(engine), 1)[0], 0.75f);
}

} // namespace
} // namespace audio
