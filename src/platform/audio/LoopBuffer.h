#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {

// A stereo buffer that synthesised sounds are added into. In `Edge::wrap` mode a sound that
// runs past the end goes on from the beginning, which makes a loop seamless by construction:
// the tails of the last notes ring on under the first ones, exactly as they would when the
// loop repeats. In `Edge::cut` mode (one-shot effects) whatever runs past the end is dropped.
class LoopBuffer {
public:
    enum class Edge { wrap, cut };

    LoopBuffer(std::size_t frames, Edge edge);

    std::size_t frames() const { return left_.size(); }
    void add(std::size_t frame, float left, float right);
    // Adds another buffer of the same length, shifted later by `delay` frames and scaled.
    void addDelayed(const LoopBuffer& source, std::size_t delay, float leftGain, float rightGain);
    // A gentle one-pole low-pass; in wrap mode it runs once to settle on the loop's own state,
    // so the filtered loop still joins without a step.
    void lowPass(double cutoffHz);

    // The buffer scaled so its loudest sample is `peak`, as a stereo clip; in cut mode the
    // last 20 ms fade out.
    std::shared_ptr<const AudioClip> toClip(std::string name, float peak) const;

private:
    std::size_t place(std::size_t frame) const;

    Edge edge_;
    std::vector<float> left_;
    std::vector<float> right_;
};

} // namespace audio
