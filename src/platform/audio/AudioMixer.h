#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {
class Engine;
}

namespace audio {

// Names one voice of a mixer. A handle whose voice was released stays harmless: every
// operation on it does nothing and every query answers as for a stopped voice.
struct VoiceId {
    std::uint32_t value = 0;
    bool valid() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

// Plays clips on a fixed set of voices into one interleaved stereo stream at the clip rate.
// The game's thread drives the voices; the output device's thread calls `mix`.
class AudioMixer {
public:
    static constexpr int channels = 2;

    explicit AudioMixer(int voiceCapacity = 64);

    // The engine's mixer: the one its audio sources use and the app hands to its output.
    static AudioMixer& of(engine::Engine& engine);

    // A fresh stopped voice with no clip, volume 1, no loop; an invalid id (and one log line)
    // when every voice is taken.
    VoiceId createVoice();
    void releaseVoice(VoiceId id);

    // Plays `clip` once on a voice of its own that frees itself when the clip ends, so the
    // same effect can sound several times over itself. Returns false (one log line) when
    // every voice is taken.
    bool playOneShot(std::shared_ptr<const AudioClip> clip, float volume, bool ignoresGlobalPause);

    // Volumes are limited to 0..1; NaN is silence.
    static float limitVolume(float volume);

    // A new clip stops the voice and rewinds it.
    void setClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
    void setLoop(VoiceId id, bool loop);
    // Limited to 0..1; a change while sounding glides over a few milliseconds so it does not click.
    void setVolume(VoiceId id, float volume);
    void setIgnoresGlobalPause(VoiceId id, bool ignores);

    // Resumes a paused voice where it stood; otherwise starts the clip from its beginning.
    void play(VoiceId id);
    void pause(VoiceId id);
    void unPause(VoiceId id);
    void stop(VoiceId id);

    // The voice's own state: true while started and neither paused nor finished. The global
    // pause does not change it.
    bool isPlaying(VoiceId id) const;
    bool isPaused(VoiceId id) const;
    std::size_t position(VoiceId id) const;  // in frames from the clip's beginning

    // While set, only voices that ignore it sound and advance; the rest hold their place.
    void setGlobalPause(bool paused);
    bool globalPause() const;

    // Named holds on the output (a publisher's mute, a video on screen, a hidden game):
    // while any is held nothing is heard, yet every voice moves on as if heard, so the
    // music is where it should be when the last hold goes. Each holder releases only its
    // own; a second hold by the same holder counts once.
    void holdSilence(std::string_view holder);
    void releaseSilence(std::string_view holder);
    bool silenced() const;
    std::vector<std::string> silenceHolders() const;

    // Writes `frames` stereo frames (2 * frames floats) of the sum of all sounding voices,
    // limited to -1..1. Allocates nothing.
    void mix(float* out, std::size_t frames);
    // Moves every sounding voice on by `frames` as mix() would, without making samples: the
    // silent output keeps clips ending and loops wrapping at no cost.
    void skip(std::size_t frames);

    int voiceCapacity() const { return static_cast<int>(voices_.size()); }
    int voicesInUse() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        float volume = 1.0f;  // the target
        float gain = 1.0f;    // what is applied now, gliding towards `volume`
        std::uint16_t generation = 0;
        bool inUse = false;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        bool ignoresGlobalPause = false;
        bool oneShot = false;  // free again once it has finished
    };

    // The first voice free for a new sound, a finished one-shot taken back; nullptr when
    // none is. Called under the lock; a taken-back clip moves into `released` to be freed
    // after unlocking.
    Voice* claimVoice(std::shared_ptr<const AudioClip>& released);
    void logAllVoicesInUse() const;
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    static void mixVoice(Voice& voice, float* out, std::size_t frames);
    static void skipVoice(Voice& voice, std::size_t frames);
    void skipLocked(std::size_t frames);

    // One plain mutex guards every voice. The game's thread holds it only for a few field
    // writes (a replaced clip is freed after unlocking), so the device thread never waits
    // longer than that and never frees memory; the game's thread may wait for one buffer's
    // mix, well under a millisecond. A lock-free command queue would add much code for no
    // audible gain at this scale.
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    bool globalPause_ = false;
    std::vector<std::string> silenceHolders_;
};

} // namespace audio
