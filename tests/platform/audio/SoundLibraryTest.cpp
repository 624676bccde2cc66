#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/MusicSynth.h"
#include "platform/engine/Engine.h"

namespace audio {
namespace {

// One library for the suite: the music is made once.
SoundLibrary& sounds() {
    static SoundLibrary kept;
    return kept;
}

float loudest(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundLibraryTest, EverySoundIsStereoNamedAsAskedAndRenderedOnce) {
    for (const std::string_view name : SoundLibrary::names) {
        SCOPED_TRACE(name);
        const auto clip = sounds().clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GT(clip->frames(), 0u);
        EXPECT_EQ(sounds().clip(name), clip);
    }
}

TEST(SoundLibraryTest, AnEnginePlaysFromTheLibraryHandedToItOrElseFromItsOwn) {
    engine::Engine first, second, handed;
    SoundLibrary& own = SoundLibrary::of(first);
    EXPECT_EQ(&SoundLibrary::of(first), &own) << "made once, then kept";
    EXPECT_NE(&SoundLibrary::of(second), &own) << "nothing shared between engines";
    EXPECT_NE(own.clip(SoundLibrary::click), SoundLibrary::of(second).clip(SoundLibrary::click));
    SoundLibrary::use(handed, sounds());
    EXPECT_EQ(&SoundLibrary::of(handed), &sounds());
    EXPECT_EQ(SoundLibrary::of(handed).clip(SoundLibrary::click), sounds().clip(SoundLibrary::click));
}

TEST(SoundLibraryTest, UnknownNameLogsOnceAndGivesNothing) {
    test::LogCapture log;
    EXPECT_EQ(sounds().clip("Explosion"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Explosion\""), std::string::npos);
}

TEST(SoundLibraryTest, AnUnheardLibraryMakesNothingAndSaysNothing) {
    SoundLibrary unheard{SoundLibrary::unheard};
    test::LogCapture log;
    unheard.prepareAll();
    for (const std::string_view name : SoundLibrary::names) EXPECT_EQ(unheard.clip(name), nullptr) << name;
    EXPECT_TRUE(log.lines.empty());
}

TEST(SoundLibraryTest, EffectsAreShortAndStartAndEndInSilence) {
    for (const std::string_view name : SoundLibrary::names) {
        if (name == SoundLibrary::backgroundMusic) continue;
        SCOPED_TRACE(name);
        const auto clip = sounds().clip(name);
        EXPECT_LT(clip->seconds(), 2.0);
        const std::size_t last = clip->frames() - 1;
        for (float edge : {clip->left(0), clip->right(0), clip->left(last), clip->right(last)})
            EXPECT_LT(std::fabs(edge), 1e-3f);
        // No click at the strike either: the sound swells in over its first frames.
        const float peak = loudest(*clip);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_LT(std::fabs(clip->left(i)), 0.1f * peak) << "frame " << i;
        // The coin tick, which a full board plays several times a second, sits lower on purpose.
        EXPECT_GT(peak, name == SoundLibrary::coin ? 0.1f : 0.2f);
        EXPECT_LE(peak, 0.5f);
    }
}

TEST(SoundLibraryTest, MusicIsSixteenBarsAtItsTempoAndLeavesHeadroom) {
    const auto music = sounds().clip(SoundLibrary::backgroundMusic);
    const double barSeconds = 4 * 60.0 / MusicSynth::beatsPerMinute;
    EXPECT_EQ(music->frames(), static_cast<std::size_t>(MusicSynth::bars * barSeconds * AudioClip::sampleRate));
    EXPECT_FLOAT_EQ(loudest(*music), 0.7f);
    double sum = 0.0;
    for (float s : music->samples()) sum += s;
    EXPECT_LT(std::fabs(sum / static_cast<double>(music->samples().size())), 1e-3);  // no offset to thump at start
}

TEST(SoundLibraryTest, MusicEndRunsIntoItsBeginningWithoutAClick) {
    const auto music = sounds().clip(SoundLibrary::backgroundMusic);
    const std::size_t last = music->frames() - 1;
    const float seam = std::max(std::fabs(music->left(0) - music->left(last)), std::fabs(music->right(0) - music->right(last)));
    // A click is a step far above what the music itself makes from one frame to the next.
    EXPECT_LT(seam, 0.02f);
    // And the sound goes on across the seam: the loop does not fade to silence to hide it.
    float nearSeam = 0.0f;
    for (std::size_t i = last - 2000; i <= last; ++i) nearSeam = std::max(nearSeam, std::fabs(music->left(i)));
    EXPECT_GT(nearSeam, 0.05f);
}

TEST(SoundLibraryTest, RenderingIsTheSameEveryTime) {
    struct Case {
        std::string_view name;
        std::shared_ptr<const AudioClip> (*render)();
    };
    for (const Case c : {Case{SoundLibrary::backgroundMusic, &MusicSynth::backgroundMusic},
                         Case{SoundLibrary::merge, &MusicSynth::merge}, Case{SoundLibrary::coin, &MusicSynth::coin},
                         Case{SoundLibrary::click, &MusicSynth::click},
                         Case{SoundLibrary::boxOpen, &MusicSynth::boxOpen}}) {
        SCOPED_TRACE(c.name);
        const auto fresh = c.render();
        EXPECT_EQ(fresh->name(), c.name);
        EXPECT_TRUE(fresh->samples() == sounds().clip(c.name)->samples());
    }
}

} // namespace
} // namespace audio
