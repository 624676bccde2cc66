// The audio device's work: mixing one 1024-frame buffer (23 ms of sound) from N sounding voices,
// a looping music voice among them. Time is per buffer; "allocations" counts heap allocations
// per buffer, which must stay 0 on the device thread. A second case renders the music once.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/MusicSynth.h"

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {


constexpr std::size_t bufferFrames = 1024;

void MixBuffer(benchmark::State& state) {
    const auto voices = static_cast<int>(state.range(0));
    audio::AudioMixer mixer(voices + 1);
    const auto music = audio::MusicSynth::backgroundMusic();
    const auto coin = audio::MusicSynth::coin();
    for (int i = 0; i < voices; ++i) {
        const audio::VoiceId id = mixer.createVoice();
        mixer.setClip(id, i == 0 ? music : coin);
        mixer.setLoop(id, true);
        mixer.setVolume(id, 0.5f);
        mixer.play(id);
    }
    std::vector<float> out(bufferFrames * audio::AudioMixer::channels);
    const long before = bench::allocations();
    for (auto _ : state) {
        mixer.mix(out.data(), bufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void RenderMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(audio::MusicSynth::backgroundMusic());
}
BENCHMARK(RenderMusic)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
