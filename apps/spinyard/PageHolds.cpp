#include "PageHolds.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameHold.h"

namespace app {
namespace {

constexpr const char* kPublisherPause = "PublisherPaused";
constexpr const char* kPublisherMute = "PublisherMuted";
constexpr const char* kSideways = "PhoneSideways";

} // namespace

void setPublisherPaused(engine::Engine& engine, bool paused) { audio::holdGame(engine, kPublisherPause, paused); }

void setPublisherMuted(engine::Engine& engine, bool muted) {
    audio::AudioMixer& mixer = audio::AudioMixer::of(engine);
    if (muted)
        mixer.holdSilence(kPublisherMute);
    else
        mixer.releaseSilence(kPublisherMute);
}

void setPhoneSideways(engine::Engine& engine, bool sideways) { audio::holdGame(engine, kSideways, sideways); }

} // namespace app
