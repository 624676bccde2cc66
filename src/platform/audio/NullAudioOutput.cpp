#include "platform/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

constexpr std::size_t blockFrames = 1024;
// A debugger stop or a long hitch must not make the mixer churn through minutes of sound.
constexpr double longestAdvance = 1.0;

} // namespace

NullAudioOutput::NullAudioOutput(AudioMixer& mixer)
    : mixer_(mixer), scratch_(blockFrames * AudioMixer::channels) {}

void NullAudioOutput::setSuspended(bool suspended) {
    suspended_ = suspended;
    pendingFrames_ = 0.0;
}

void NullAudioOutput::advance(double seconds) {
    if (suspended_ || !(seconds > 0.0)) return;
    pendingFrames_ += std::min(seconds, longestAdvance) * AudioClip::sampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    auto remaining = static_cast<std::size_t>(whole);
    framesMixed_ += remaining;
    while (remaining > 0) {
        const std::size_t block = std::min(remaining, blockFrames);
        mixer_.mix(scratch_.data(), block);
        remaining -= block;
    }
}

} // namespace audio
