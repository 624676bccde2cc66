#pragma once
#include <cstdint>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/NullAudioOutput.h"

namespace audio {

// The desktop output: an SDL2 audio device whose thread pulls the mixer. Without a device
// (none present, no sound server, SDL refuses) it logs one line and carries on as the
// silent output.
class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(AudioMixer& mixer);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void advance(double seconds) override;
    void setSuspended(bool suspended) override;
    bool audible() const override { return device_ != 0 && !suspended_; }

private:
    static void pull(void* self, std::uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    NullAudioOutput silent_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    bool suspended_ = false;
};

} // namespace audio
