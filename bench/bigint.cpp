// The five digit-string operations on 990-digit operands; Time is nanoseconds per call.
#include "bigint/BigIntegerOperation.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t operandDigits = 990;
constexpr std::size_t operandCount = 16;

std::string RandomDigits(std::mt19937& engine, std::size_t length)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(length, '0');
    digits[0] = static_cast<char>('1' + digit(engine) % 9);
    for (std::size_t k = 1; k < length; ++k)
        digits[k] = static_cast<char>('0' + digit(engine));
    return digits;
}

// A fixed set of varied operands, so no call sees the same pair twice in a row.
const std::vector<std::string>& Operands(std::size_t length)
{
    static std::vector<std::vector<std::string>> byLength(operandDigits + 1);
    auto& operands = byLength[length];
    if (operands.empty()) {
        std::mt19937 engine(static_cast<unsigned>(length));
        for (std::size_t k = 0; k < operandCount; ++k)
            operands.push_back(RandomDigits(engine, length));
    }
    return operands;
}

template <typename Operation>
void RunPairs(benchmark::State& state, std::size_t lengthB, Operation operation)
{
    const auto& a = Operands(operandDigits);
    const auto& b = Operands(lengthB);
    BigIntegerOperation big;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(big, a[k], b[(k + 1) % operandCount]));
        k = (k + 1) % operandCount;
    }
}

void Plus(benchmark::State& state)
{
    RunPairs(state, operandDigits, [](BigIntegerOperation& big, const std::string& a, const std::string& b) {
        return big.Plus(a, b);
    });
}

void Minus(benchmark::State& state)
{
    RunPairs(state, operandDigits, [](BigIntegerOperation& big, const std::string& a, const std::string& b) {
        return big.Minus(a, b);
    });
}

void Compare(benchmark::State& state)
{
    RunPairs(state, operandDigits, [](BigIntegerOperation& big, const std::string& a, const std::string& b) {
        return big.Compare(a, b);
    });
}

void Multiply(benchmark::State& state)
{
    RunPairs(state, operandDigits, [](BigIntegerOperation& big, const std::string& a, const std::string& b) {
        return big.Multiply(a, b);
    });
}

// The divisor length decides the work: equal lengths give one quotient digit, half length
// about 500 digits of repeated subtraction on 500-digit chunks.
void Divide(benchmark::State& state)
{
    RunPairs(state, static_cast<std::size_t>(state.range(0)),
             [](BigIntegerOperation& big, const std::string& a, const std::string& b) { return big.Divide(a, b); });
}

} // namespace

BENCHMARK(Plus);
BENCHMARK(Minus);
BENCHMARK(Compare);
BENCHMARK(Multiply);
BENCHMARK(Divide)->ArgName("divisorDigits")->Arg(990)->Arg(495)->Arg(10);

BENCHMARK_MAIN();
