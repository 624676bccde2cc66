#pragma once
#include <cstddef>

#include "platform/audio/LoopBuffer.h"

// The few instruments our music and effects are made of. Every sound starts and ends at
// silence through its envelope, and noise comes from a seed, so a rendering is click-free
// and the same on every run.
namespace audio::synth {

struct Note {
    std::size_t start = 0;   // frame where the key goes down
    double length = 0.0;     // seconds the key is held; the release rings on after it
    double frequency = 0.0;  // Hz
    float gain = 0.0f;
    float pan = 0.0f;        // -1 left .. 1 right
};

double midiFrequency(int midiNote);

// A soft FM bell; `brightness` scales how much the tone glitters at the strike.
void bell(LoopBuffer& out, const Note& note, double brightness = 1.0);
// A plucked string: rich at the strike, mellowing as the upper partials die away first.
void pluck(LoopBuffer& out, const Note& note);
// A slow, slightly detuned pad that breathes under the chords.
void pad(LoopBuffer& out, const Note& note);
// A round bass with a little body from its second and third partials.
void bass(LoopBuffer& out, const Note& note);
// A small brass voice: its upper partials open as the note speaks, with a late, light vibrato.
void brass(LoopBuffer& out, const Note& note);
// A pitch-swept sine: merges and pops.
void sweep(LoopBuffer& out, const Note& note, double endFrequency);

void kick(LoopBuffer& out, std::size_t start, float gain);
void hat(LoopBuffer& out, std::size_t start, float gain, float pan);
void snare(LoopBuffer& out, std::size_t start, float gain);
// Filtered noise swelling and fading over `seconds`.
void whoosh(LoopBuffer& out, std::size_t start, double seconds, float gain);

} // namespace audio::synth
