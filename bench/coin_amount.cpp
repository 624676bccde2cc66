// Coin amount arithmetic, text form and parse; Time is nanoseconds per operation. Add, Multiply
// and Divide run on CoinAmount and on GCC's decimal128 with the same operands (same coefficients
// and scales), so both columns count the same work. GCC's decimal types have no text
// conversion, so the text benchmarks run on CoinAmount alone.
#include "coin/CoinAmount.h"

#include <benchmark/benchmark.h>
#include <decimal/decimal>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Decimal128 = std::decimal::decimal128;
__extension__ typedef unsigned __int128 uint128;

// Two operand sets, each a power of two for the cheap wrap below: 256 pairs the branch
// predictor comes to know, and 65,536 it cannot (the "pairs" argument).
constexpr std::size_t fewPairs = 256;
constexpr std::size_t manyPairs = 65536;

struct Operand {
    uint128 coefficient = 0;
    int scale = 0;
    bool negative = false;
};

template <typename T>
T Make(const Operand& operand);

template <>
CoinAmount Make<CoinAmount>(const Operand& o)
{
    return CoinAmount(static_cast<uint32_t>(o.coefficient), static_cast<uint32_t>(o.coefficient >> 32),
                      static_cast<uint32_t>(o.coefficient >> 64), o.negative, static_cast<uint8_t>(o.scale));
}

// Exact: every partial value has at most 29 digits, well inside decimal128's 34, and the
// exponent -scale carries through the product and the sum.
template <>
Decimal128 Make<Decimal128>(const Operand& o)
{
    const auto high = static_cast<unsigned long long>(o.coefficient >> 64);
    const auto low = static_cast<unsigned long long>(o.coefficient);
    const Decimal128 twoTo64 = Decimal128(1ull << 32) * Decimal128(1ull << 32);
    Decimal128 value = std::decimal::make_decimal128(high, -o.scale) * twoTo64 +
                       std::decimal::make_decimal128(low, -o.scale);
    return o.negative ? -value : value;
}

// Operand pairs of one kind: coefficients of random bit lengths up to a limit, scales up to
// another, so paths for small and large values, equal and unequal scales all take turns.
struct PairKind {
    int maxBitsA;
    int minScaleA;
    int maxScaleA;
    int maxBitsB;
    int minScaleB;
    int maxScaleB;
    unsigned seed;
};

// Sums and products stay below 2^96 and scale 28, so neither side overflows or rounds;
// RoundedProduct is the exception on purpose.
constexpr PairKind sums{60, 0, 10, 60, 0, 10, 1};
// Coefficients past 64 bits as large balances have, most of them: sums the inline road leaves.
constexpr PairKind wideSums{86, 0, 3, 86, 0, 3, 5};
constexpr PairKind products{47, 0, 8, 47, 0, 8, 2};
// Scales of 14 and up keep every value below 2^128 / 10^28, so rounding never overflows.
constexpr PairKind roundedProducts{64, 14, 28, 64, 14, 28, 3};
constexpr PairKind quotients{64, 0, 6, 32, 0, 4, 4};

Operand RandomOperand(std::mt19937_64& engine, int maxBits, int minScale, int maxScale)
{
    const int bits = 1 + static_cast<int>(engine() % static_cast<uint64_t>(maxBits));
    const uint128 full = uint128(engine()) << 64 | engine();
    Operand operand;
    operand.coefficient = (full >> (128 - bits)) | 1;  // never zero: the divisors use these too
    operand.scale = minScale + static_cast<int>(engine() % static_cast<uint64_t>(maxScale - minScale + 1));
    operand.negative = engine() % 2 == 0;
    return operand;
}

template <typename T>
struct Pairs {
    std::vector<T> a;
    std::vector<T> b;
};

template <typename T>
Pairs<T> MakePairs(const PairKind& kind, std::size_t count)
{
    std::mt19937_64 engine(kind.seed);
    Pairs<T> pairs;
    for (std::size_t k = 0; k < count; ++k) {
        pairs.a.push_back(Make<T>(RandomOperand(engine, kind.maxBitsA, kind.minScaleA, kind.maxScaleA)));
        pairs.b.push_back(Make<T>(RandomOperand(engine, kind.maxBitsB, kind.minScaleB, kind.maxScaleB)));
    }
    return pairs;
}

template <typename T, typename Operation>
void RunPairs(benchmark::State& state, const PairKind& kind, Operation operation)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Pairs<T> pairs = MakePairs<T>(kind, count);
    std::size_t k = 0;
    for (auto _ : state) {
        T result = operation(pairs.a[k], pairs.b[k]);
        benchmark::DoNotOptimize(result);
        k = (k + 1) & (count - 1);
    }
}

template <typename T>
void Add(benchmark::State& state)
{
    RunPairs<T>(state, sums, [](const T& a, const T& b) { return a + b; });
}

template <typename T>
void WideAdd(benchmark::State& state)
{
    RunPairs<T>(state, wideSums, [](const T& a, const T& b) { return a + b; });
}

template <typename T>
void Subtract(benchmark::State& state)
{
    RunPairs<T>(state, sums, [](const T& a, const T& b) { return a - b; });
}

template <typename T>
void Multiply(benchmark::State& state)
{
    RunPairs<T>(state, products, [](const T& a, const T& b) { return a * b; });
}

// Products of up to 128 bits and scale 28: CoinAmount rounds them back to 96 bits.
template <typename T>
void RoundedProduct(benchmark::State& state)
{
    RunPairs<T>(state, roundedProducts, [](const T& a, const T& b) { return a * b; });
}

// Most of these quotients never end, so each result carries all the digits that fit.
template <typename T>
void Divide(benchmark::State& state)
{
    RunPairs<T>(state, quotients, [](const T& a, const T& b) { return a / b; });
}

const std::vector<CoinAmount>& Amounts()
{
    static const std::vector<CoinAmount> amounts = MakePairs<CoinAmount>(sums, fewPairs).a;
    return amounts;
}

template <typename Operation>
void RunAmounts(benchmark::State& state, Operation operation)
{
    const auto& amounts = Amounts();
    std::size_t k = 0;
    for (auto _ : state) {
        auto result = operation(amounts[k]);
        benchmark::DoNotOptimize(result);
        k = (k + 1) & (fewPairs - 1);
    }
}

// What the loop around every benchmark costs by itself: the same loads and store, no work.
template <typename T>
void LoopOnly(benchmark::State& state)
{
    RunPairs<T>(state, sums, [](const T& a, const T&) { return a; });
}

void ToString(benchmark::State& state)
{
    RunAmounts(state, [](const CoinAmount& a) { return a.toString(); });
}

// The allocation-free form the labels use.
void ToText(benchmark::State& state)
{
    RunAmounts(state, [](const CoinAmount& a) { return a.toText(); });
}

void ShortText(benchmark::State& state)
{
    CoinText text;
    RunAmounts(state, [&text](const CoinAmount& a) {
        ShortCoinText(a, text);
        return text.length;
    });
}

void Parse(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (const CoinAmount& amount : Amounts())
        texts.push_back(amount.toString());
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoinAmount::parse(texts[k]));
        k = (k + 1) & (fewPairs - 1);
    }
}

}  // namespace

BENCHMARK_TEMPLATE(LoopOnly, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(LoopOnly, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Add, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Add, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(WideAdd, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(WideAdd, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Subtract, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Subtract, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Multiply, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Multiply, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(RoundedProduct, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(RoundedProduct, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Divide, CoinAmount)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK_TEMPLATE(Divide, Decimal128)->ArgName("pairs")->Arg(fewPairs)->Arg(manyPairs);
BENCHMARK(ToString);
BENCHMARK(ToText);
BENCHMARK(ShortText);
BENCHMARK(Parse);

BENCHMARK_MAIN();
