#include "platform/audio/SoundLibrary.h"

#include <mutex>
#include <optional>
#include <string>

#include "platform/audio/ClipCache.h"
#include "platform/audio/MusicSynth.h"
#include "platform/core/Log.h"

namespace audio {
namespace {

using Render = std::shared_ptr<const AudioClip> (*)();
constexpr std::array<Render, SoundLibrary::names.size()> renderers{
    &MusicSynth::backgroundMusic, &MusicSynth::merge,    &MusicSynth::coin,  &MusicSynth::click,     &MusicSynth::boxOpen,
    &MusicSynth::boxLand,         &MusicSynth::purchase, &MusicSynth::sorry, &MusicSynth::newRecord, &MusicSynth::boostStart};

std::optional<ClipCache>& cache() {
    static std::optional<ClipCache> kept;
    return kept;
}

std::shared_ptr<const AudioClip> make(std::size_t index) {
    const std::string name(SoundLibrary::names[index]);
    if (cache())
        if (auto kept = cache()->load(name)) return kept;
    auto made = renderers[index]();
    if (cache() && made) cache()->store(*made);
    return made;
}

} // namespace

void SoundLibrary::keepClipsIn(std::filesystem::path folder) { cache().emplace(std::move(folder)); }

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view name) {
    // One lock a clip: asking for a short effect never waits for the music being made.
    static std::array<std::mutex, names.size()> making;
    static std::array<std::shared_ptr<const AudioClip>, names.size()> rendered;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        std::lock_guard lock(making[i]);
        if (!rendered[i]) rendered[i] = make(i);
        return rendered[i];
    }
    engine::Log::line("Audio: no sound named \"" + std::string(name) + "\"; nothing plays");
    return nullptr;
}

void SoundLibrary::prepareAll() {
    for (std::string_view name : names) clip(name);
}

} // namespace audio
