// A payment into the balance, as GameCtrl::AddCoin makes it: the plain sum, the same sum
// through the coin ceiling, and the ceiling with the balance already at the largest amount
// (where the plain sum throws). Time is nanoseconds per payment.
#include "game/CoinCeiling.h"

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

namespace {

// The ceiling's one line goes nowhere, so the loop measures the arithmetic alone.
class QuietLog final : public engine::ScopedLogSink {
public:
    void write(std::string_view) override {}
};

const CoinAmount kPayment{12, 0, 0, false, 1};   // 1.2, the first output table entry
const CoinAmount kDoubling = CoinAmount::fromFloat(2.0f);

void PlainPayment(benchmark::State& state) {
    CoinAmount balance{123456789};
    for (auto _ : state) {
        balance = balance + kPayment * kDoubling;
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(PlainPayment);

void CeilingPayment(benchmark::State& state) {
    QuietLog quiet;
    CoinCeiling ceiling;
    CoinAmount balance = state.range(0) ? CoinCeiling::largest : CoinAmount{123456789};
    for (auto _ : state) {
        balance = ceiling.add(balance, ceiling.multiply(kPayment, kDoubling));
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(CeilingPayment)->ArgName("atTheTop")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
