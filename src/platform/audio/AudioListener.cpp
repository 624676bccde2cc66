#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"

namespace audio {

void AudioListener::setPause(engine::Engine& engine, bool paused) { AudioMixer::of(engine).setGlobalPause(paused); }
bool AudioListener::pause(engine::Engine& engine) { return AudioMixer::of(engine).globalPause(); }

} // namespace audio
