#pragma once
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {
class Engine;
}

namespace audio {

class ClipCache;

// The game's sounds by name, for content to hand to its audio sources. Each is synthesised on
// its first request (the music takes a moment) and shared from then on. The app owns one and
// hands it to every engine it runs (SoundLibrary::use), so its games share the clips made; an
// engine it was not handed to makes its own on first use: nothing is shared behind an app's back.
class SoundLibrary {
public:
    static constexpr std::string_view backgroundMusic = "BackgroundMusic";
    static constexpr std::string_view merge = "Merge";
    static constexpr std::string_view coin = "Coin";
    static constexpr std::string_view click = "Click";
    static constexpr std::string_view boxOpen = "BoxOpen";
    static constexpr std::string_view boxLand = "BoxLand";
    static constexpr std::string_view purchase = "Purchase";
    static constexpr std::string_view sorry = "Sorry";
    static constexpr std::string_view newRecord = "NewRecord";
    static constexpr std::string_view boostStart = "BoostStart";
    static constexpr std::array<std::string_view, 10> names{backgroundMusic, merge,    coin,  click,     boxOpen,
                                                            boxLand,         purchase, sorry, newRecord, boostStart};

    // Makes every clip anew on each run.
    SoundLibrary();
    // Makes no clip at all: every known name answers nullptr, so its sources play nothing. For
    // runs nobody hears, whose sound nothing reads (the simulator's players).
    static constexpr struct Unheard {
    } unheard{};
    explicit SoundLibrary(Unheard);
    // Keeps made clips in this folder and reads them back on later runs (the window's data folder).
    explicit SoundLibrary(std::filesystem::path cacheFolder);
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The library `engine` plays from: the one handed to it, or its own.
    static SoundLibrary& of(engine::Engine& engine);
    // Hands `library` to `engine`; it must outlive the engine's use of it.
    static void use(engine::Engine& engine, SoundLibrary& library);

    // The clip of that name (its name() is the same); nullptr and one log line for an unknown name,
    // nullptr alone from an unheard library. Waits while another thread is making that clip,
    // unless it is to be made later.
    std::shared_ptr<const AudioClip> clip(std::string_view name);
    // From now on a request for this clip, until it is made, answers nullptr at once instead
    // of making it (or waiting while a thread does): the app makes it with prepareAll once its
    // first frame is up, and whoever asked asks again (the music takes a moment to make).
    void makeLater(std::string_view name);
    // Makes every clip, the music first: a window calls it on a thread of its own at launch, so
    // the sounds are ready, or nearly, when the first scene asks for them; the page after its
    // first frame. Safe while engines ask for clips on other threads.
    void prepareAll();

private:
    std::shared_ptr<const AudioClip> make(std::size_t index);
    std::shared_ptr<const AudioClip> clipAt(std::size_t index, bool mayDefer);

    std::unique_ptr<ClipCache> cache_;
    bool unheard_ = false;
    // One lock a clip: asking for a short effect never waits for the music being made.
    std::array<std::mutex, names.size()> making_;
    std::array<std::shared_ptr<const AudioClip>, names.size()> rendered_;
    std::array<std::atomic<bool>, names.size()> later_{};
};

} // namespace audio
