#include "platform/audio/GameHold.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

namespace audio {

void holdGame(engine::Engine& engine, std::string_view holder, bool held) {
    engine::TimeScale& scale = engine.time().scale();
    AudioMixer& mixer = AudioMixer::of(engine);
    if (held) {
        scale.hold(holder);
        mixer.holdSilence(holder);
    } else {
        scale.release(holder);
        mixer.releaseSilence(holder);
    }
}

} // namespace audio
