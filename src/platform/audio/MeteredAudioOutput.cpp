#include "platform/audio/MeteredAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// A debugger stop or a long hitch must not make the mixer churn through minutes of sound.
constexpr double longestAdvance = 1.0;

} // namespace

MeteredAudioOutput::MeteredAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}

void MeteredAudioOutput::advance(double seconds) {
    if (!(seconds > 0.0)) return;
    pendingFrames_ += std::min(seconds, longestAdvance) * AudioClip::sampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    auto frames = static_cast<std::size_t>(whole);
    frames_ += frames;
    if (suspended_) return;  // nothing sounds and nothing moves on
    while (frames > 0) {
        const std::size_t n = std::min(frames, kChunkFrames);
        mixer_.mix(chunk_.data(), n);
        for (std::size_t i = 0; i < n * AudioMixer::channels; ++i) {
            const float s = chunk_[i];
            sumOfSquares_ += static_cast<double>(s) * s;
            peak_ = std::max(peak_, std::fabs(s));
        }
        frames -= n;
    }
}

SoundLevels MeteredAudioOutput::takeLevels() {
    SoundLevels levels;
    levels.seconds = static_cast<double>(frames_) / AudioClip::sampleRate;
    levels.peak = peak_;
    if (frames_ > 0)
        levels.rms = static_cast<float>(std::sqrt(sumOfSquares_ / static_cast<double>(frames_ * AudioMixer::channels)));
    frames_ = 0;
    sumOfSquares_ = 0.0;
    peak_ = 0.0f;
    return levels;
}

} // namespace audio
