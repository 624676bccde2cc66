#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace audio {

// The headless output: silent, but it moves the mixer on by the time that passes.
class NullAudioOutput : public AudioOutput {
public:
    explicit NullAudioOutput(AudioMixer& mixer);

    void advance(double seconds) override;
    void setSuspended(bool suspended) override;
    bool audible() const override { return false; }

    // Frames mixed so far; whole frames only, the remainder of a frame carries over.
    std::size_t framesMixed() const { return framesMixed_; }

private:
    AudioMixer& mixer_;
    double pendingFrames_ = 0.0;
    std::size_t framesMixed_ = 0;
    bool suspended_ = false;
};

} // namespace audio
