#include "platform/audio/SoundLibrary.h"

#include <atomic>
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

namespace {

// One lock a clip: asking for a short effect never waits for the music being made.
struct Made {
    std::array<std::mutex, SoundLibrary::names.size()> making;
    std::array<std::shared_ptr<const AudioClip>, SoundLibrary::names.size()> rendered;
    std::array<std::atomic<bool>, SoundLibrary::names.size()> later{};
};

Made& made() {
    static Made kept;
    return kept;
}

// The clip at `index`, made now if need be; with `mayDefer`, nullptr instead for one to be made later.
std::shared_ptr<const AudioClip> clipAt(std::size_t index, bool mayDefer) {
    Made& m = made();
    if (mayDefer && m.later[index].load()) {
        std::unique_lock lock(m.making[index], std::try_to_lock);
        return lock.owns_lock() ? m.rendered[index] : nullptr;
    }
    std::lock_guard lock(m.making[index]);
    if (!m.rendered[index]) m.rendered[index] = make(index);
    return m.rendered[index];
}

std::optional<std::size_t> indexOf(std::string_view name) {
    for (std::size_t i = 0; i < SoundLibrary::names.size(); ++i)
        if (SoundLibrary::names[i] == name) return i;
    return std::nullopt;
}

} // namespace

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view name) {
    if (const auto index = indexOf(name)) return clipAt(*index, true);
    engine::Log::line("Audio: no sound named \"" + std::string(name) + "\"; nothing plays");
    return nullptr;
}

void SoundLibrary::makeLater(std::string_view name) {
    if (const auto index = indexOf(name)) made().later[*index] = true;
}

void SoundLibrary::prepareAll() {
    for (std::size_t i = 0; i < names.size(); ++i) clipAt(i, false);
}

} // namespace audio
