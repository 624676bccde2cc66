#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace audio {

// The game's sounds by name, for content to hand to its audio sources. Each is synthesised on
// its first request (the music takes a moment) and shared from then on.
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

    // The clip of that name (its name() is the same); nullptr and one log line for an unknown name.
    // Waits while another thread is making that clip, unless it is to be made later.
    static std::shared_ptr<const AudioClip> clip(std::string_view name);
    // From now on a request for this clip, until it is made, answers nullptr at once instead
    // of making it (or waiting while a thread does): the app makes it with prepareAll once its
    // first frame is up, and whoever asked asks again (the music takes a moment to make).
    static void makeLater(std::string_view name);
    // Makes every clip, the music first: a window calls it on a thread of its own at launch, so
    // the sounds are ready, or nearly, when the first scene asks for them; the page after its
    // first frame.
    static void prepareAll();
    // Keeps made clips in this folder and reads them back on later runs (the window's data
    // folder); call before the first clip is asked for. Without it every run makes its clips.
    static void keepClipsIn(std::filesystem::path folder);
};

} // namespace audio
