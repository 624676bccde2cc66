#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"

namespace audio {

void AudioListener::setPause(bool paused) { AudioMixer::shared().setGlobalPause(paused); }
bool AudioListener::pause() { return AudioMixer::shared().globalPause(); }

} // namespace audio
