#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace audio {

std::shared_ptr<const AudioClip> AudioClip::make(std::string name, int channels, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples));
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) {
        engine::Log::line("Audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                          " channels is not mono or stereo; the clip is empty");
        channels_ = 1;
        samples_.clear();
    }
    const std::size_t width = static_cast<std::size_t>(channels_);
    if (samples_.size() % width != 0) {
        engine::Log::line("Audio clip \"" + name_ + "\": the last frame is incomplete and is dropped");
        samples_.resize(samples_.size() - samples_.size() % width);
    }
    // Out-of-range or non-finite samples would reach the speakers as a crack: keep them in range.
    bool repaired = false;
    for (float& s : samples_) {
        const float kept = std::isfinite(s) ? std::fmax(-1.0f, std::fmin(1.0f, s)) : 0.0f;
        repaired = repaired || kept != s;
        s = kept;
    }
    if (repaired) engine::Log::line("Audio clip \"" + name_ + "\": samples outside -1..1 were limited");
    frames_ = samples_.size() / width;
}

} // namespace audio
