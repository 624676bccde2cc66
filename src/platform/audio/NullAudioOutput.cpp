#include "platform/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// A debugger stop or a long hitch must not make the mixer churn through minutes of sound.
constexpr double longestAdvance = 1.0;

} // namespace

NullAudioOutput::NullAudioOutput(AudioMixer& mixer)
    : mixer_(mixer) {}

void NullAudioOutput::setSuspended(bool suspended) {
    suspended_ = suspended;
    pendingFrames_ = 0.0;
}

void NullAudioOutput::advance(double seconds) {
    if (suspended_ || !(seconds > 0.0)) return;
    pendingFrames_ += std::min(seconds, longestAdvance) * AudioClip::sampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    const auto frames = static_cast<std::size_t>(whole);
    framesMixed_ += frames;
    // Nobody hears it: positions move on, no samples are made.
    mixer_.skip(frames);
}

} // namespace audio
