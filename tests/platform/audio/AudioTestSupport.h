#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace audio::test {

// Collects log lines for the lifetime of the object.
class LogCapture : public engine::ScopedLogSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A mono clip whose frame i holds values[i], so a mixed buffer shows which frames were played.
inline std::shared_ptr<const AudioClip> monoClip(std::vector<float> values) {
    return AudioClip::make("test", 1, std::move(values));
}

// Frames 1..5 hold 0.1..0.5, so the mixed values name the frames that sounded.
inline const std::vector<float> fiveFrames{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

// A mono clip of `frames` frames all holding `value`.
inline std::shared_ptr<const AudioClip> steadyClip(std::size_t frames, float value) {
    return monoClip(std::vector<float>(frames, value));
}

// The left channel of `frames` freshly mixed frames.
inline std::vector<float> mixLeft(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> stereo(frames * AudioMixer::channels);
    mixer.mix(stereo.data(), frames);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) left[i] = stereo[i * AudioMixer::channels];
    return left;
}

} // namespace audio::test
