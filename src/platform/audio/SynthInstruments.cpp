#include "platform/audio/SynthInstruments.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace audio::synth {
namespace {

constexpr double rate = AudioClip::sampleRate;
// An exponential decay below this is inaudible, so rendering stops there.
constexpr double silentAfterTimeConstants = 6.9;  // e^-6.9 ~ 1e-3, -60 dB below a note that is itself soft

// A table-driven sine: the music asks for tens of millions of samples, so this keeps
// synthesis quick, and linear interpolation over 8192 points is far below hearing. The phase
// goes through 32-bit fixed point, whose wrap-around is the sine's own period.
class SineTable {
public:
    SineTable() {
        for (std::size_t i = 0; i <= size; ++i) table_[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / size));
    }
    float operator()(double cycles) const {
        const auto fixed = static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.0));
        const std::uint32_t index = fixed >> fractionBits;
        const float fraction = static_cast<float>(fixed & fractionMask) * (1.0f / (fractionMask + 1.0f));
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    static constexpr std::size_t size = 8192;
    static constexpr int fractionBits = 32 - 13;
    static constexpr std::uint32_t fractionMask = (1u << fractionBits) - 1u;
    std::array<float, size + 1> table_{};
};

const SineTable sine;

double perFrame(double timeConstant) { return std::exp(-1.0 / (timeConstant * rate)); }

// Attack (raised cosine, so it leaves silence without a step), decay towards a sustain level,
// and an exponential release once the key is up. Stepped per frame.
class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double held, double release)
        : attackFrames_(attack * rate),
          heldFrames_(static_cast<std::size_t>(held * rate)),
          sustain_(sustain),
          decayStep_(perFrame(decay)),
          releaseStep_(perFrame(release)),
          frames_(heldFrames_ + static_cast<std::size_t>(release * silentAfterTimeConstants * rate)) {}

    std::size_t frames() const { return frames_; }

    float next() {
        const double attack = frame_ < attackFrames_
                                  ? 0.5 - 0.5 * std::cos(std::numbers::pi * frame_ / attackFrames_)
                                  : 1.0;
        const double level = attack * (sustain_ + (1.0 - sustain_) * decay_) * release_;
        decay_ *= decayStep_;
        if (static_cast<std::size_t>(frame_) >= heldFrames_) release_ *= releaseStep_;
        frame_ += 1.0;
        return static_cast<float>(level);
    }

private:
    double attackFrames_;
    std::size_t heldFrames_;
    double sustain_;
    double decayStep_;
    double releaseStep_;
    std::size_t frames_;
    double frame_ = 0.0;
    double decay_ = 1.0;
    double release_ = 1.0;
};

// Equal-power panning keeps a sound equally loud wherever it sits.
struct Pan {
    explicit Pan(float pan) {
        const double angle = (static_cast<double>(pan) + 1.0) * std::numbers::pi / 4.0;
        left = static_cast<float>(std::cos(angle));
        right = static_cast<float>(std::sin(angle));
    }
    float left;
    float right;
};

// Runs `sample(frame)` under `envelope` and adds the result into `out`.
template <typename Sample>
void render(LoopBuffer& out, std::size_t start, float gain, float pan, Envelope envelope, Sample sample) {
    const Pan sides(pan);
    for (std::size_t i = 0; i < envelope.frames(); ++i) {
        const float value = sample(i) * envelope.next() * gain;
        out.add(start + i, value * sides.left, value * sides.right);
    }
}

// A small seeded xorshift: the same hiss every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass step; a high-pass is the input minus it.
class OnePole {
public:
    explicit OnePole(double cutoffHz) : alpha_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / rate))) {}
    float lowPass(float input) { return state_ += alpha_ * (input - state_); }
    float highPass(float input) { return input - lowPass(input); }

private:
    float alpha_;
    float state_ = 0.0f;
};

} // namespace

double midiFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void bell(LoopBuffer& out, const Note& note, double brightness) {
    const double step = note.frequency / rate;
    const double glitterStep = perFrame(0.18);
    double glitter = 1.0;
    render(out, note.start, note.gain, note.pan, Envelope(0.004, 0.55, 0.0, note.length, 0.12), [&](std::size_t i) {
        const double phase = step * static_cast<double>(i);
        const double depth = brightness * (0.35 * glitter + 0.04);  // in cycles of the carrier
        glitter *= glitterStep;
        return sine(phase + depth * sine(2.0 * phase)) + 0.12f * static_cast<float>(glitter) * sine(4.0 * phase);
    });
}

void brass(LoopBuffer& out, const Note& note) {
    constexpr int partials = 8;
    constexpr double vibratoHz = 5.5;
    const double step = note.frequency / rate;
    // Phase modulation of half a percent in pitch, in cycles of the carrier.
    const double vibratoDepth = 0.005 * note.frequency / (2.0 * std::numbers::pi * vibratoHz);
    const double opening = perFrame(0.045);
    double closed = 1.0;
    render(out, note.start, note.gain, note.pan, Envelope(0.018, 0.25, 0.75, note.length, 0.09), [&](std::size_t i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = vibratoDepth * std::min(1.0, t / 0.25) * sine(vibratoHz * t);
        const double phase = step * static_cast<double>(i) + vibrato;
        const double brightness = 1.0 - 0.75 * closed;
        closed *= opening;
        double value = 0.0, weight = 1.0;
        for (int k = 1; k <= partials; ++k) {
            value += weight / k * sine(static_cast<double>(k) * phase);
            weight *= brightness;
        }
        return static_cast<float>(value * 0.45);
    });
}

void pluck(LoopBuffer& out, const Note& note) {
    constexpr std::array<float, 4> strength{1.0f, 0.45f, 0.2f, 0.1f};
    std::array<double, 4> level{1.0, 1.0, 1.0, 1.0};
    std::array<double, 4> fade{};
    for (std::size_t k = 0; k < fade.size(); ++k) fade[k] = perFrame(0.4 / static_cast<double>(k + 1));
    const double step = note.frequency / rate;
    render(out, note.start, note.gain, note.pan, Envelope(0.003, 1.0, 1.0, note.length, 0.15), [&](std::size_t i) {
        const double phase = step * static_cast<double>(i);
        float value = 0.0f;
        for (std::size_t k = 0; k < strength.size(); ++k) {
            value += strength[k] * static_cast<float>(level[k]) * sine(phase * static_cast<double>(k + 1));
            level[k] *= fade[k];
        }
        return value;
    });
}

void pad(LoopBuffer& out, const Note& note) {
    const double step = note.frequency / rate;
    render(out, note.start, note.gain, note.pan, Envelope(0.35, 1.0, 1.0, note.length, 0.5), [&](std::size_t i) {
        const double phase = step * static_cast<double>(i);
        return sine(phase) + 0.6f * sine(phase * 1.0035) + 0.25f * sine(phase * 2.0);
    });
}

void bass(LoopBuffer& out, const Note& note) {
    const double step = note.frequency / rate;
    render(out, note.start, note.gain, note.pan, Envelope(0.006, 0.25, 0.65, note.length, 0.05), [&](std::size_t i) {
        const double phase = step * static_cast<double>(i);
        return sine(phase) + 0.3f * sine(2.0 * phase) + 0.1f * sine(3.0 * phase);
    });
}

void sweep(LoopBuffer& out, const Note& note, double endFrequency) {
    constexpr double glideSeconds = 0.07;
    double phase = 0.0;
    render(out, note.start, note.gain, note.pan, Envelope(0.002, 0.08, 0.0, note.length, 0.03), [&](std::size_t i) {
        const double progress = std::fmin(static_cast<double>(i) / (glideSeconds * rate), 1.0);
        phase += note.frequency * std::pow(endFrequency / note.frequency, progress) / rate;
        return sine(phase) + 0.3f * sine(2.0 * phase);
    });
}

void kick(LoopBuffer& out, std::size_t start, float gain) {
    double phase = 0.0;
    double punch = 1.0;
    const double punchStep = perFrame(0.03);
    render(out, start, gain, 0.0f, Envelope(0.001, 0.14, 0.0, 0.3, 0.05), [&](std::size_t) {
        phase += (48.0 + 110.0 * punch) / rate;
        punch *= punchStep;
        return sine(phase);
    });
}

void hat(LoopBuffer& out, std::size_t start, float gain, float pan) {
    Noise noise(static_cast<std::uint32_t>(start));
    OnePole filter(6000.0);
    render(out, start, gain, pan, Envelope(0.0005, 0.03, 0.0, 0.1, 0.02),
           [&](std::size_t) { return filter.highPass(noise.next()); });
}

void snare(LoopBuffer& out, std::size_t start, float gain) {
    Noise noise(static_cast<std::uint32_t>(start) ^ 0x5A5Au);
    OnePole low(1200.0);
    OnePole high(5000.0);
    double body = 1.0;
    const double bodyStep = perFrame(0.04);
    render(out, start, gain, 0.0f, Envelope(0.001, 0.07, 0.0, 0.2, 0.03), [&](std::size_t i) {
        const float tone = 0.4f * static_cast<float>(body) * sine(185.0 * static_cast<double>(i) / rate);
        body *= bodyStep;
        return high.lowPass(low.highPass(noise.next())) + tone;
    });
}

void whoosh(LoopBuffer& out, std::size_t start, double seconds, float gain) {
    Noise noise(static_cast<std::uint32_t>(start) ^ 0xA5A5u);
    OnePole low(400.0);
    OnePole high(3000.0);
    render(out, start, gain, 0.0f, Envelope(seconds * 0.5, 1.0, 1.0, seconds * 0.5, seconds * 0.12),
           [&](std::size_t) { return high.lowPass(low.highPass(noise.next())); });
}

} // namespace audio::synth
