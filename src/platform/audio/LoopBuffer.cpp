#include "platform/audio/LoopBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

LoopBuffer::LoopBuffer(std::size_t frames, Edge edge)
    : edge_(edge), left_(std::max<std::size_t>(frames, 1), 0.0f), right_(left_.size(), 0.0f) {}

std::size_t LoopBuffer::place(std::size_t frame) const {
    return edge_ == Edge::wrap ? frame % frames() : frame;
}

void LoopBuffer::add(std::size_t frame, float left, float right) {
    const std::size_t at = place(frame);
    if (at >= frames()) return;
    left_[at] += left;
    right_[at] += right;
}

void LoopBuffer::addDelayed(const LoopBuffer& source, std::size_t delay, float leftGain, float rightGain) {
    const std::size_t count = std::min(frames(), source.frames());
    for (std::size_t i = 0; i < count; ++i) {
        const float mono = 0.5f * (source.left_[i] + source.right_[i]);
        add(i + delay, mono * leftGain, mono * rightGain);
    }
}

void LoopBuffer::lowPass(double cutoffHz) {
    const double alpha = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / AudioClip::sampleRate);
    for (std::vector<float>* channel : {&left_, &right_}) {
        std::vector<float>& samples = *channel;
        double state = 0.0;
        if (edge_ == Edge::wrap) {
            for (float s : samples) state += alpha * (s - state);
        }
        for (float& s : samples) {
            state += alpha * (s - state);
            s = static_cast<float>(state);
        }
    }
}

std::shared_ptr<const AudioClip> LoopBuffer::toClip(std::string name, float peak) const {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i) loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    // A one-shot sound still ringing at its end fades out over its last 20 ms instead of
    // stopping with a click.
    const std::size_t fadeFrames = edge_ == Edge::cut ? std::min<std::size_t>(frames(), AudioClip::sampleRate / 50) : 0;
    std::vector<float> samples(frames() * 2);
    for (std::size_t i = 0; i < frames(); ++i) {
        const std::size_t left = frames() - i;
        const float fade = left < fadeFrames ? static_cast<float>(left) / static_cast<float>(fadeFrames) : 1.0f;
        samples[2 * i] = left_[i] * scale * fade;
        samples[2 * i + 1] = right_[i] * scale * fade;
    }
    return AudioClip::make(std::move(name), 2, std::move(samples));
}

} // namespace audio
