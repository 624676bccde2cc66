#include "platform/audio/SoundLibrary.h"

#include <mutex>
#include <string>

#include "platform/audio/MusicSynth.h"
#include "platform/core/Log.h"

namespace audio {
namespace {

using Render = std::shared_ptr<const AudioClip> (*)();
constexpr std::array<Render, SoundLibrary::names.size()> renderers{
    &MusicSynth::backgroundMusic, &MusicSynth::merge,    &MusicSynth::coin,  &MusicSynth::click,     &MusicSynth::boxOpen,
    &MusicSynth::boxLand,         &MusicSynth::purchase, &MusicSynth::sorry, &MusicSynth::newRecord, &MusicSynth::boostStart};

} // namespace

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view name) {
    // Each clip is made once, by whichever thread asks first; later reads take no lock.
    static std::array<std::once_flag, names.size()> made;
    static std::array<std::shared_ptr<const AudioClip>, names.size()> rendered;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        std::call_once(made[i], [i] { rendered[i] = renderers[i](); });
        return rendered[i];
    }
    engine::Log::line("Audio: no sound named \"" + std::string(name) + "\"; nothing plays");
    return nullptr;
}

} // namespace audio
