#pragma once
#include <array>
#include <cstddef>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace audio {

// How loud the mix was over a stretch of time.
struct SoundLevels {
    double seconds = 0;  // the time measured, silent stretches included
    float peak = 0;      // the loudest sample
    float rms = 0;       // root mean square over both channels
};

// A headless output that mixes for real and measures what it would have played, so scripts
// and tests can tell where the game made a sound. While suspended the time passes in silence.
class MeteredAudioOutput : public AudioOutput {
public:
    explicit MeteredAudioOutput(AudioMixer& mixer);

    void advance(double seconds) override;
    void setSuspended(bool suspended) override { suspended_ = suspended; }
    bool audible() const override { return false; }

    // The levels since the previous call (or since the start), and a fresh start.
    SoundLevels takeLevels();

private:
    static constexpr std::size_t kChunkFrames = 512;

    AudioMixer& mixer_;
    std::array<float, kChunkFrames * AudioMixer::channels> chunk_{};
    double pendingFrames_ = 0.0;
    std::size_t frames_ = 0;
    double sumOfSquares_ = 0.0;
    float peak_ = 0.0f;
    bool suspended_ = false;
};

} // namespace audio
