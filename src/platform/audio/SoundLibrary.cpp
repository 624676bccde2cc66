#include "platform/audio/SoundLibrary.h"

#include <optional>
#include <string>

#include "platform/audio/ClipCache.h"
#include "platform/audio/MusicSynth.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace audio {
namespace {

using Render = std::shared_ptr<const AudioClip> (*)();
constexpr std::array<Render, SoundLibrary::names.size()> renderers{
    &MusicSynth::backgroundMusic, &MusicSynth::merge,    &MusicSynth::coin,  &MusicSynth::click,     &MusicSynth::boxOpen,
    &MusicSynth::boxLand,         &MusicSynth::purchase, &MusicSynth::sorry, &MusicSynth::newRecord, &MusicSynth::boostStart};

std::optional<std::size_t> indexOf(std::string_view name) {
    for (std::size_t i = 0; i < SoundLibrary::names.size(); ++i)
        if (SoundLibrary::names[i] == name) return i;
    return std::nullopt;
}

// An engine's slot: the app's library, or one of the engine's own.
struct EngineSounds {
    SoundLibrary* handed = nullptr;
    std::unique_ptr<SoundLibrary> own;
};

} // namespace

SoundLibrary::SoundLibrary() = default;
SoundLibrary::SoundLibrary(Unheard) : unheard_(true) {}
SoundLibrary::SoundLibrary(std::filesystem::path cacheFolder) : cache_(std::make_unique<ClipCache>(std::move(cacheFolder))) {}
SoundLibrary::~SoundLibrary() = default;

SoundLibrary& SoundLibrary::of(engine::Engine& engine) {
    EngineSounds& sounds = engine.locals().get<EngineSounds>();
    if (sounds.handed) return *sounds.handed;
    if (!sounds.own) sounds.own = std::make_unique<SoundLibrary>();
    return *sounds.own;
}

void SoundLibrary::use(engine::Engine& engine, SoundLibrary& library) { engine.locals().get<EngineSounds>().handed = &library; }

std::shared_ptr<const AudioClip> SoundLibrary::make(std::size_t index) {
    const std::string name(names[index]);
    if (cache_)
        if (auto kept = cache_->load(name)) return kept;
    auto made = renderers[index]();
    if (cache_ && made) cache_->store(*made);
    return made;
}

// The clip at `index`, made now if need be; with `mayDefer`, nullptr instead for one to be made later.
std::shared_ptr<const AudioClip> SoundLibrary::clipAt(std::size_t index, bool mayDefer) {
    if (unheard_) return nullptr;
    if (mayDefer && later_[index].load()) {
        std::unique_lock lock(making_[index], std::try_to_lock);
        return lock.owns_lock() ? rendered_[index] : nullptr;
    }
    std::lock_guard lock(making_[index]);
    if (!rendered_[index]) rendered_[index] = make(index);
    return rendered_[index];
}

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view name) {
    if (const auto index = indexOf(name)) return clipAt(*index, true);
    engine::Log::line("Audio: no sound named \"" + std::string(name) + "\"; nothing plays");
    return nullptr;
}

void SoundLibrary::makeLater(std::string_view name) {
    if (const auto index = indexOf(name)) later_[*index] = true;
}

void SoundLibrary::prepareAll() {
    for (std::size_t i = 0; i < names.size(); ++i) clipAt(i, false);
}

} // namespace audio
