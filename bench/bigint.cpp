// The five digit-string operations on 990-digit operands; Time is nanoseconds per call.
// Multiply and Divide also run through GMP with the same strings in and out (mpz_set_str,
// the operation, mpz_get_str), the figure a user who picked GMP instead would see.
#include "bigint/BigIntegerOperation.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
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

// String in, string out, as the digit-string operations are used.
class GmpNumbers {
public:
    GmpNumbers() { mpz_inits(a, b, result, rest, nullptr); }
    ~GmpNumbers() { mpz_clears(a, b, result, rest, nullptr); }
    GmpNumbers(const GmpNumbers&) = delete;
    GmpNumbers& operator=(const GmpNumbers&) = delete;

    std::string Multiply(const std::string& x, const std::string& y)
    {
        Read(x, y);
        mpz_mul(result, a, b);
        return Text(result);
    }

    std::array<std::string, 2> Divide(const std::string& x, const std::string& y)
    {
        Read(x, y);
        mpz_tdiv_qr(result, rest, a, b);
        return {Text(result), Text(rest)};
    }

private:
    void Read(const std::string& x, const std::string& y)
    {
        mpz_set_str(a, x.c_str(), 10);
        mpz_set_str(b, y.c_str(), 10);
    }

    static std::string Text(const mpz_t value)
    {
        std::string digits(mpz_sizeinbase(value, 10) + 2, '\0');
        mpz_get_str(digits.data(), 10, value);
        digits.resize(std::char_traits<char>::length(digits.c_str()));
        return digits;
    }

    mpz_t a, b, result, rest;
};

template <typename Calculator = BigIntegerOperation, typename Operation>
void RunPairs(benchmark::State& state, std::size_t lengthB, Operation operation)
{
    const auto& a = Operands(operandDigits);
    const auto& b = Operands(lengthB);
    Calculator big;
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

void GmpMultiply(benchmark::State& state)
{
    RunPairs<GmpNumbers>(state, operandDigits,
                [](GmpNumbers& gmp, const std::string& a, const std::string& b) { return gmp.Multiply(a, b); });
}

void GmpDivide(benchmark::State& state)
{
    RunPairs<GmpNumbers>(state, static_cast<std::size_t>(state.range(0)),
                [](GmpNumbers& gmp, const std::string& a, const std::string& b) { return gmp.Divide(a, b); });
}

} // namespace

BENCHMARK(Plus);
BENCHMARK(Minus);
BENCHMARK(Compare);
BENCHMARK(Multiply);
BENCHMARK(Divide)->ArgName("divisorDigits")->Arg(990)->Arg(495)->Arg(10);
BENCHMARK(GmpMultiply);
BENCHMARK(GmpDivide)->ArgName("divisorDigits")->Arg(990)->Arg(495)->Arg(10);

BENCHMARK_MAIN();
