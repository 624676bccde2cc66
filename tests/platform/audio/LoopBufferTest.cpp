#include "platform/audio/LoopBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

TEST(LoopBufferTest, SoundPastTheEndWrapsInALoopAndIsDroppedInAOneShot) {
    for (const auto edge : {LoopBuffer::Edge::wrap, LoopBuffer::Edge::cut}) {
        SCOPED_TRACE(edge == LoopBuffer::Edge::wrap ? "wrap" : "cut");
        constexpr std::size_t frames = 2000;  // longer than a one-shot's closing fade
        LoopBuffer buffer(frames, edge);
        buffer.add(2, 0.5f, 0.25f);
        buffer.add(frames + 1, 1.0f, -1.0f);
        const auto clip = buffer.toClip("b", 1.0f);
        ASSERT_EQ(clip->frames(), frames);
        const bool wraps = edge == LoopBuffer::Edge::wrap;
        EXPECT_FLOAT_EQ(clip->left(1), wraps ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(clip->right(1), wraps ? -1.0f : 0.0f);
        // Scaled so the loudest sample is the peak asked for.
        EXPECT_FLOAT_EQ(clip->left(2), wraps ? 0.5f : 1.0f);
    }
}

TEST(LoopBufferTest, EchoOfTheLoopsEndComesBackAtItsBeginning) {
    LoopBuffer source(10, LoopBuffer::Edge::wrap);
    source.add(8, 1.0f, 1.0f);
    LoopBuffer echo(10, LoopBuffer::Edge::wrap);
    echo.addDelayed(source, 3, 0.5f, 0.25f);
    const auto clip = echo.toClip("echo", 0.5f);
    EXPECT_FLOAT_EQ(clip->left(1), 0.5f);
    EXPECT_FLOAT_EQ(clip->right(1), 0.25f);
}

TEST(LoopBufferTest, LowPassOfALoopJoinsItsEndToItsBeginningSmoothly) {
    // Silent first half, loud second half: the loop steps down at its seam as well as up in the middle.
    constexpr std::size_t frames = 4000;
    LoopBuffer loop(frames, LoopBuffer::Edge::wrap);
    for (std::size_t i = frames / 2; i < frames; ++i) loop.add(i, 1.0f, 1.0f);
    loop.lowPass(200.0);
    const auto clip = loop.toClip("loop", 1.0f);
    float largest = std::fabs(clip->left(0) - clip->left(frames - 1));
    for (std::size_t i = 1; i < frames; ++i) largest = std::max(largest, std::fabs(clip->left(i) - clip->left(i - 1)));
    EXPECT_LT(largest, 0.05f);  // the filter's own slope, at the seam as in the middle
}

TEST(LoopBufferTest, OneShotFadesOutRatherThanStoppingWhileItRings) {
    LoopBuffer shot(AudioClip::sampleRate / 10, LoopBuffer::Edge::cut);
    for (std::size_t i = 0; i < shot.frames(); ++i) shot.add(i, 1.0f, 1.0f);
    const auto clip = shot.toClip("shot", 0.5f);
    EXPECT_LT(clip->left(clip->frames() - 1), 0.001f);
    EXPECT_FLOAT_EQ(clip->left(0), 0.5f);
}

} // namespace
} // namespace audio
