#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace audio {
namespace {

// 1024 frames is about 23 ms: short enough for effects to feel immediate, long enough to ride
// out a busy frame without a dropout.
constexpr Uint16 deviceBufferFrames = 1024;

void logNoDevice() {
    engine::Log::line(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silently");
}

} // namespace

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer), silent_(mixer) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logNoDevice();
            return;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::channels;
    wanted.samples = deviceBufferFrames;
    wanted.callback = &SdlAudioOutput::pull;
    wanted.userdata = this;
    // No allowed changes: SDL converts to whatever the device wants, so the mixer always sees
    // its own rate and layout.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        logNoDevice();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::advance(double seconds) {
    if (device_ == 0) silent_.advance(seconds);
}

void SdlAudioOutput::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
    else
        silent_.setSuspended(suspended);
}

void SdlAudioOutput::pull(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioMixer::channels);
    output.mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace audio
