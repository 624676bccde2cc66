#include "platform/audio/AudioOutput.h"

#include "platform/audio/MeteredAudioOutput.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"

namespace audio {

std::unique_ptr<AudioOutput> AudioOutput::open(Kind kind, AudioMixer& mixer) {
    if (kind == Kind::device) return std::make_unique<SdlAudioOutput>(mixer);
    if (kind == Kind::metered) return std::make_unique<MeteredAudioOutput>(mixer);
    return std::make_unique<NullAudioOutput>(mixer);
}

} // namespace audio
