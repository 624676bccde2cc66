#include "platform/audio/MusicSynth.h"

#include <system_error>
#include <thread>

#include <array>
#include <initializer_list>

#include "platform/audio/LoopBuffer.h"
#include "platform/audio/SynthInstruments.h"

namespace audio {
namespace {

using synth::Note;
using synth::midiFrequency;

constexpr std::size_t rate = AudioClip::sampleRate;
constexpr std::size_t eighthFrames = rate * 30 / MusicSynth::beatsPerMinute;  // a whole number at 120 bpm
constexpr std::size_t barFrames = 8 * eighthFrames;
constexpr double eighthSeconds = static_cast<double>(eighthFrames) / rate;

// One bar of harmony: the bass root and the chord as voiced for the plucks and the pad.
struct Chord {
    int root;
    std::array<int, 4> tones;  // 0 = unused
};

constexpr Chord C{48, {60, 64, 67, 0}};
constexpr Chord G{43, {59, 62, 67, 0}};
constexpr Chord Am{45, {60, 64, 69, 0}};
constexpr Chord F{41, {60, 65, 69, 0}};
constexpr Chord Em{40, {59, 64, 67, 0}};
constexpr Chord G7{43, {59, 62, 65, 67}};  // its seventh leans back into the first bar's C

constexpr std::array<Chord, MusicSynth::bars> progression{C, G, Am, F, C, G, Am, F, F, G, Em, Am, F, G, C, G7};

// A melody note: eighth within the bar, length in eighths, MIDI pitch.
struct Tune {
    int eighth;
    int length;
    int pitch;
};

const std::array<std::initializer_list<Tune>, MusicSynth::bars> melody{{
    {{0, 2, 76}, {2, 2, 79}, {4, 2, 84}, {6, 2, 79}},
    {{0, 1, 74}, {1, 1, 76}, {2, 2, 74}, {4, 2, 71}, {6, 2, 67}},
    {{0, 2, 72}, {2, 2, 76}, {4, 3, 81}, {7, 1, 79}},
    {{0, 2, 77}, {2, 2, 76}, {4, 2, 72}, {6, 2, 74}},
    {{0, 2, 76}, {2, 2, 79}, {4, 2, 84}, {6, 1, 86}, {7, 1, 84}},
    {{0, 2, 83}, {2, 2, 79}, {4, 2, 74}, {6, 2, 79}},
    {{0, 2, 81}, {2, 1, 79}, {3, 1, 76}, {4, 2, 72}, {6, 2, 76}},
    {{0, 2, 77}, {2, 2, 81}, {4, 4, 79}},
    {{0, 2, 81}, {2, 2, 84}, {4, 2, 81}, {6, 2, 77}},
    {{0, 2, 79}, {2, 2, 83}, {4, 2, 86}, {6, 2, 83}},
    {{0, 2, 79}, {2, 2, 76}, {4, 2, 71}, {6, 2, 76}},
    {{0, 3, 81}, {3, 1, 79}, {4, 2, 76}, {6, 2, 72}},
    {{0, 2, 77}, {2, 2, 81}, {4, 2, 84}, {6, 2, 81}},
    {{0, 1, 79}, {1, 1, 81}, {2, 2, 83}, {4, 2, 86}, {6, 2, 83}},
    {{0, 4, 84}, {4, 2, 79}, {6, 2, 76}},
    {{0, 2, 74}, {2, 2, 79}, {4, 2, 77}, {6, 2, 74}},
}};

std::size_t at(std::size_t bar, int eighth) { return bar * barFrames + static_cast<std::size_t>(eighth) * eighthFrames; }

Note note(std::size_t start, double seconds, int pitch, float gain, float pan) {
    return Note{start, seconds, midiFrequency(pitch), gain, pan};
}

void playLead(LoopBuffer& lead, std::size_t bar) {
    for (const Tune& t : melody[bar]) {
        synth::bell(lead, note(at(bar, t.eighth), t.length * eighthSeconds * 0.9, t.pitch, 0.22f, 0.1f));
    }
}

void playHarmony(LoopBuffer& out, std::size_t bar) {
    const Chord& chord = progression[bar];
    // Bass: a bouncing root, fifth and octave.
    struct Step {
        int eighth;
        int length;
        int interval;
    };
    for (const Step s : {Step{0, 3, 0}, Step{3, 1, 0}, Step{4, 2, 7}, Step{6, 1, 12}, Step{7, 1, 7}}) {
        synth::bass(out, note(at(bar, s.eighth), s.length * eighthSeconds * 0.85, chord.root + s.interval, 0.26f, 0.0f));
    }
    float pan = -0.45f;
    std::size_t strum = 0;
    for (int tone : chord.tones) {
        if (tone == 0) continue;
        synth::pad(out, note(at(bar, 0), 8 * eighthSeconds, tone, 0.03f, pan));
        // Off-beat plucks, each string a few milliseconds after the last like a light strum.
        for (int eighth : {1, 3, 5, 7}) {
            synth::pluck(out, note(at(bar, eighth) + strum, eighthSeconds * 0.6, tone, 0.055f, -pan));
        }
        pan += 0.3f;
        strum += rate / 250;
    }
}

void playDrums(LoopBuffer& out, std::size_t bar) {
    for (int eighth : {0, 4}) synth::kick(out, at(bar, eighth), 0.42f);
    for (int eighth : {2, 6}) synth::snare(out, at(bar, eighth), 0.07f);
    for (int eighth = 0; eighth < 8; ++eighth) {
        synth::hat(out, at(bar, eighth), eighth % 2 == 1 ? 0.06f : 0.03f, 0.3f);
    }
}

// Plays a part on a thread of its own, or right here where no thread can start (the web
// page has none); the returned thread is then empty.
template <typename Part>
std::thread sideBySide(const Part& part) {
    try {
        return std::thread(part);
    } catch (const std::system_error&) {
        part();
        return {};
    }
}

} // namespace

std::shared_ptr<const AudioClip> MusicSynth::backgroundMusic() {
    const std::size_t frames = bars * barFrames;
    LoopBuffer mix(frames, LoopBuffer::Edge::wrap);
    LoopBuffer lead(frames, LoopBuffer::Edge::wrap);
    LoopBuffer drums(frames, LoopBuffer::Edge::wrap);
    // The three parts write buffers of their own, so they are played side by side: the music
    // is made while the game starts and should not hold up its first frame.
    std::thread leadPart = sideBySide([&] {
        for (std::size_t bar = 0; bar < bars; ++bar) playLead(lead, bar);
    });
    std::thread drumPart = sideBySide([&] {
        for (std::size_t bar = 0; bar < bars; ++bar) playDrums(drums, bar);
    });
    for (std::size_t bar = 0; bar < bars; ++bar) playHarmony(mix, bar);
    if (leadPart.joinable()) leadPart.join();
    if (drumPart.joinable()) drumPart.join();
    mix.addDelayed(drums, 0, 1.0f, 1.0f);
    mix.addDelayed(lead, 0, 1.0f, 1.0f);
    // A dotted-eighth echo bouncing between the sides, each repeat softer and duller.
    LoopBuffer echo(frames, LoopBuffer::Edge::wrap);
    float gain = 0.32f;
    for (std::size_t repeat = 1; repeat <= 4; ++repeat) {
        const bool right = repeat % 2 == 1;
        echo.addDelayed(lead, repeat * 3 * eighthFrames, right ? gain * 0.35f : gain, right ? gain : gain * 0.35f);
        gain *= 0.5f;
    }
    echo.lowPass(3500.0);
    mix.addDelayed(echo, 0, 1.0f, 1.0f);
    mix.lowPass(9000.0);  // takes the fizz off the hats and the bell's strike
    return mix.toClip("BackgroundMusic", 0.7f);
}

std::shared_ptr<const AudioClip> MusicSynth::coin() {
    // A full board pays several times a second: a short, soft tick under the merges and the
    // record fanfare, at most half as loud as a merge.
    LoopBuffer out(rate / 4, LoopBuffer::Edge::cut);
    synth::bell(out, note(0, 0.02, 88, 0.5f, 0.0f), 0.35);
    synth::bell(out, note(rate * 4 / 100, 0.03, 95, 0.25f, 0.0f), 0.3);
    return out.toClip("Coin", 0.18f);
}

std::shared_ptr<const AudioClip> MusicSynth::merge() {
    LoopBuffer out(rate * 3 / 10, LoopBuffer::Edge::cut);
    synth::sweep(out, Note{0, 0.12, 320.0, 0.6f, 0.0f}, 960.0);
    synth::bell(out, note(rate * 4 / 100, 0.05, 91, 0.15f, 0.0f), 0.3);
    return out.toClip("Merge", 0.5f);
}

std::shared_ptr<const AudioClip> MusicSynth::boxOpen() {
    LoopBuffer out(rate * 12 / 10, LoopBuffer::Edge::cut);
    synth::whoosh(out, 0, 0.3, 0.5f);
    int step = 0;
    for (int pitch : {84, 88, 91, 96}) {
        synth::bell(out, note(rate * 18 / 100 + static_cast<std::size_t>(step++) * rate * 6 / 100, 0.1, pitch, 0.3f, 0.0f), 0.5);
    }
    return out.toClip("BoxOpen", 0.5f);
}

std::shared_ptr<const AudioClip> MusicSynth::click() {
    LoopBuffer out(rate * 8 / 100, LoopBuffer::Edge::cut);
    synth::sweep(out, Note{0, 0.01, 1400.0, 0.5f, 0.0f}, 1000.0);
    return out.toClip("Click", 0.35f);
}

std::shared_ptr<const AudioClip> MusicSynth::boxLand() {
    LoopBuffer out(rate * 35 / 100, LoopBuffer::Edge::cut);
    synth::kick(out, 0, 0.5f);
    synth::pluck(out, note(rate / 100, 0.08, 55, 0.35f, 0.0f));
    return out.toClip("BoxLand", 0.45f);
}

std::shared_ptr<const AudioClip> MusicSynth::purchase() {
    LoopBuffer out(rate * 7 / 10, LoopBuffer::Edge::cut);
    synth::pluck(out, note(0, 0.06, 72, 0.4f, -0.2f));
    synth::pluck(out, note(rate * 6 / 100, 0.06, 79, 0.4f, 0.2f));
    synth::bell(out, note(rate * 12 / 100, 0.3, 84, 0.45f, 0.0f), 0.8);
    return out.toClip("Purchase", 0.5f);
}

std::shared_ptr<const AudioClip> MusicSynth::sorry() {
    LoopBuffer out(rate * 7 / 10, LoopBuffer::Edge::cut);
    synth::pluck(out, note(0, 0.15, 67, 0.45f, 0.0f));
    synth::pluck(out, note(rate * 16 / 100, 0.3, 62, 0.45f, 0.0f));
    return out.toClip("Sorry", 0.45f);
}

std::shared_ptr<const AudioClip> MusicSynth::newRecord() {
    // A short brass fanfare for a level never reached: a pick-up triplet into a held chord,
    // with a bell sparkling on top.
    LoopBuffer out(rate * 14 / 10, LoopBuffer::Edge::cut);
    const std::size_t triplet = rate * 8 / 100;
    std::size_t start = 0;
    for (int pitch : {67, 67, 72}) {
        synth::brass(out, note(start, 0.06, pitch, 0.5f, 0.0f));
        start += triplet;
    }
    synth::brass(out, note(start, 0.55, 76, 0.5f, -0.15f));
    synth::brass(out, note(start, 0.55, 79, 0.35f, 0.15f));
    synth::brass(out, note(start, 0.55, 60, 0.3f, 0.0f));
    synth::bell(out, note(start, 0.4, 91, 0.2f, 0.0f), 1.0);
    return out.toClip("NewRecord", 0.5f);
}

std::shared_ptr<const AudioClip> MusicSynth::boostStart() {
    LoopBuffer out(rate, LoopBuffer::Edge::cut);
    synth::whoosh(out, 0, 0.5, 0.3f);
    synth::sweep(out, Note{0, 0.35, 220.0, 0.4f, 0.0f}, 880.0);
    synth::bell(out, note(rate * 35 / 100, 0.3, 91, 0.3f, 0.0f), 1.0);
    return out.toClip("BoostStart", 0.5f);
}

} // namespace audio
