#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// A named piece of PCM sound: float samples in [-1, 1], mono or interleaved stereo, at the
// mixer's one rate. Clips never change once made and are shared by every voice that plays them.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;

    // `channels` is 1 or 2; anything else, or a sample count that is not a whole number of
    // frames, logs one line and keeps what can be used (an empty clip at worst).
    static std::shared_ptr<const AudioClip> make(std::string name, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / sampleRate; }
    const std::vector<float>& samples() const { return samples_; }

    // Left and right of one frame; a mono clip gives its sample on both sides.
    float left(std::size_t frame) const { return samples_[frame * static_cast<std::size_t>(channels_)]; }
    float right(std::size_t frame) const {
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channels_ - 1)];
    }

    AudioClip(std::string name, int channels, std::vector<float> samples);

private:
    std::string name_;
    int channels_;
    std::vector<float> samples_;
    std::size_t frames_;
};

} // namespace audio
