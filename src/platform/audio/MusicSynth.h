#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"

namespace audio {

// The game's sound, synthesised by our own code: no recorded files. Each call renders afresh
// (the music takes a fraction of a second), so the caller keeps the clip it needs.
class MusicSynth {
public:
    static constexpr int beatsPerMinute = 120;
    static constexpr int bars = 16;

    // A cheerful 32-second loop in C major (bell lead with echo, plucked chords, pad, bass and
    // light drums) whose end runs seamlessly into its beginning. Stereo, loudest sample 0.7.
    static std::shared_ptr<const AudioClip> backgroundMusic();

    // Short effects: a two-note coin chime, the pop of a merge, a box bursting open, the soft
    // tick of a button, the thud of a box landing, the till of a purchase, a falling "no", a
    // little fanfare for a new record and a rising swell for the boost.
    static std::shared_ptr<const AudioClip> coin();
    static std::shared_ptr<const AudioClip> merge();
    static std::shared_ptr<const AudioClip> boxOpen();
    static std::shared_ptr<const AudioClip> click();
    static std::shared_ptr<const AudioClip> boxLand();
    static std::shared_ptr<const AudioClip> purchase();
    static std::shared_ptr<const AudioClip> sorry();
    static std::shared_ptr<const AudioClip> newRecord();
    static std::shared_ptr<const AudioClip> boostStart();
};

} // namespace audio
