#include "platform/audio/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include "platform/audio/AudioClip.h"

extern "C" {
void spinyard_audio_open(audio::WebAudioOutput* handle, int sampleRate, int channels);
int spinyard_audio_running();
void spinyard_audio_suspend(int suspended);
void spinyard_audio_close();

EMSCRIPTEN_KEEPALIVE const float* spinyard_audio_pull(audio::WebAudioOutput* output, int frames) {
    return output->pull(frames > 0 ? static_cast<std::size_t>(frames) : 0);
}
}

namespace audio {

WebAudioOutput::WebAudioOutput(AudioMixer& mixer) : mixer_(mixer), silent_(mixer) {
    spinyard_audio_open(this, AudioClip::sampleRate, AudioMixer::channels);
}

WebAudioOutput::~WebAudioOutput() {
    spinyard_audio_close();
}

bool WebAudioOutput::audible() const {
    return spinyard_audio_running() == 1;
}

void WebAudioOutput::advance(double seconds) {
    if (!audible()) silent_.advance(seconds);
}

void WebAudioOutput::setSuspended(bool suspended) {
    suspended_ = suspended;
    silent_.setSuspended(suspended);
    spinyard_audio_suspend(suspended ? 1 : 0);
}

const float* WebAudioOutput::pull(std::size_t frames) {
    const std::size_t samples = frames * AudioMixer::channels;
    if (buffer_.size() < samples) buffer_.resize(samples);
    if (suspended_)
        std::fill_n(buffer_.begin(), samples, 0.0f);
    else
        mixer_.mix(buffer_.data(), frames);
    return buffer_.data();
}

} // namespace audio
