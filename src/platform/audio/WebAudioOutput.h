#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/NullAudioOutput.h"

namespace audio {

// The web page's output: Web Audio pulls the mix from the page's thread. Browsers start
// sound only after the player's first touch, click or key; until then, and whenever the
// context is not running, time moves the mix on silently, as the headless output does, so
// music and effects are where they should be once sound starts.
class WebAudioOutput : public AudioOutput {
public:
    explicit WebAudioOutput(AudioMixer& mixer);
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void advance(double seconds) override;
    void setSuspended(bool suspended) override;
    bool audible() const override;

    // The page's audio callback: `frames` interleaved frames of the mix, in a buffer this
    // output keeps (grown once to the callback's size, then reused).
    const float* pull(std::size_t frames);

private:
    AudioMixer& mixer_;
    NullAudioOutput silent_;
    std::vector<float> buffer_;
    bool suspended_ = false;
};

} // namespace audio
