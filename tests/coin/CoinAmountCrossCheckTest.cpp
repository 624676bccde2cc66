// Random operands through the 128-bit code and through the digit-string model; both must agree
// on value, scale, sign and on which results overflow.
#include "coin/CoinAmount.h"

#include "coin/CoinAmountReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

namespace {

using coin_reference::Decimal;
using coin_reference::Model;
using coin_reference::uint128;

constexpr int pairCount = 4000;

class RandomCoins {
public:
    explicit RandomCoins(uint64_t seed) : engine_(seed) {}

    // Bit lengths spread evenly, so small, mid-sized and full 96-bit coefficients all come up,
    // and one value in eight is an edge value.
    CoinAmount Next()
    {
        if (Pick(8) == 0)
            return Edge();
        const int bits = static_cast<int>(Pick(97));
        const uint128 full = uint128(engine_()) << 64 | engine_();
        const uint128 coefficient = bits == 0 ? 0 : full >> (128 - bits);
        return Make(coefficient, static_cast<uint8_t>(Pick(29)), Pick(2) == 1);
    }

    // Divisors of only 2s and 5s give quotients that end, others quotients that do not.
    CoinAmount NextDivisor()
    {
        if (Pick(4) != 0)
            return Next();
        uint128 coefficient = 1;
        for (uint64_t k = Pick(30); k > 0; --k)
            coefficient *= Pick(2) == 0 ? 2 : 5;
        return Make(coefficient, static_cast<uint8_t>(Pick(29)), Pick(2) == 1);
    }

    // Coefficients next to word boundaries and the 96-bit limit, where carries and rounding
    // happen, mixed with random ones of every size; the scale and sign are the caller's.
    CoinAmount NextShaped(int scale, bool negative)
    {
        const uint128 max = (uint128(1) << 96) - 1;
        const uint128 random = uint128(engine_()) << 64 | engine_();
        const uint128 shapes[] = {
            0,
            1,
            random >> (128 - 1 - Pick(96)),
            (uint128(1) << 32) - 1 - Pick(3),
            (uint128(1) << 32) + Pick(3),
            (uint128(1) << 63) - 1 - Pick(3),
            (uint128(1) << 63) + Pick(3),
            (uint128(1) << 64) - 1 - Pick(3),
            (uint128(1) << 64) + Pick(3),
            max - Pick(3),
            max / 2 + Pick(3),
            max / 10 + Pick(3),
            random & max,
        };
        return Make(shapes[Pick(std::size(shapes))], static_cast<uint8_t>(scale), negative);
    }

    // Coefficients up to 64 bits whose products end in halves, nines and zeros, so rounding
    // them by a few digits meets ties, carries into the next digit and exact results.
    CoinAmount NextFactor(int scale, bool negative)
    {
        uint128 power = 1;
        for (uint64_t k = Pick(19); k > 0; --k)
            power *= 10;
        const uint128 shapes[] = {
            5 * power,
            power - 1,
            power + 1,
            25,
            125,
            uint128(~uint64_t(0)) - Pick(3),
            uint128(engine_()) >> Pick(64),
        };
        return Make(shapes[Pick(std::size(shapes))], static_cast<uint8_t>(scale), negative);
    }

    uint64_t Pick(uint64_t count) { return engine_() % count; }

private:
    std::mt19937_64 engine_;

    static CoinAmount Make(uint128 coefficient, uint8_t scale, bool negative)
    {
        return CoinAmount(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32),
                          static_cast<uint32_t>(coefficient >> 64), negative, scale);
    }

    CoinAmount Edge()
    {
        const uint128 max = (uint128(1) << 96) - 1;
        uint128 ten28 = 1;
        for (int k = 0; k < 28; ++k)
            ten28 *= 10;
        const uint128 edges[] = {0, 1, 5, max, max - 1, max / 2, max / 10, max / 10 + 1, ten28, ten28 - 1};
        const uint128 coefficient = edges[Pick(std::size(edges))];
        const uint8_t scales[] = {0, 1, 27, 28};
        return Make(coefficient, scales[Pick(std::size(scales))], Pick(2) == 1);
    }
};

using Operation = std::function<CoinAmount(const CoinAmount&, const CoinAmount&)>;
using ModelOperation = std::function<std::optional<Decimal>(Model&, const Decimal&, const Decimal&)>;

void ExpectAgreement(const CoinAmount& a, const CoinAmount& b, const Operation& operation,
                     const std::optional<Decimal>& expected, const char* sign)
{
    SCOPED_TRACE(Describe(coin_reference::Of(a)) + sign + Describe(coin_reference::Of(b)));
    if (!expected) {
        EXPECT_THROW(operation(a, b), std::overflow_error);
        return;
    }
    const CoinAmount result = operation(a, b);
    EXPECT_EQ(Describe(coin_reference::Of(result)), Describe(*expected));
}

void CrossCheck(uint64_t seed, const Operation& operation, const ModelOperation& modelOperation,
                const char* sign, bool divisor = false)
{
    RandomCoins coins(seed);
    Model model;
    for (int k = 0; k < pairCount; ++k) {
        const CoinAmount a = coins.Next();
        const CoinAmount b = divisor ? coins.NextDivisor() : coins.Next();
        if (divisor && b.isZero())
            continue;
        ExpectAgreement(a, b, operation, modelOperation(model, coin_reference::Of(a), coin_reference::Of(b)), sign);
    }
}

TEST(CoinAmountCrossCheck, AddMatchesModel)
{
    CrossCheck(
        1, [](const CoinAmount& a, const CoinAmount& b) { return a + b; },
        [](Model& m, const Decimal& a, const Decimal& b) { return m.Add(a, b); }, " + ");
}

TEST(CoinAmountCrossCheck, SubtractMatchesModel)
{
    CrossCheck(
        2, [](const CoinAmount& a, const CoinAmount& b) { return a - b; },
        [](Model& m, const Decimal& a, const Decimal& b) { return m.Subtract(a, b); }, " - ");
}

// Every scale gap, either operand at the larger scale, equal and opposite signs: sums and
// differences that carry across words, cancel, or reach 2^96 and must round.
TEST(CoinAmountCrossCheck, AddAndSubtractMatchModelAtEveryScaleGap)
{
    RandomCoins coins(7);
    Model model;
    for (int gap = 0; gap <= CoinAmount::maxScale; ++gap) {
        for (int k = 0; k < 200; ++k) {
            const int smaller = static_cast<int>(coins.Pick(static_cast<uint64_t>(CoinAmount::maxScale - gap + 1)));
            const bool aLarger = k % 2 == 0;
            const CoinAmount a = coins.NextShaped(aLarger ? smaller + gap : smaller, coins.Pick(2) == 1);
            const CoinAmount b = coins.NextShaped(aLarger ? smaller : smaller + gap, coins.Pick(2) == 1);
            const auto da = coin_reference::Of(a), db = coin_reference::Of(b);
            ExpectAgreement(a, b, std::plus<>(), model.Add(da, db), " + ");
            ExpectAgreement(a, b, std::minus<>(), model.Subtract(da, db), " - ");
        }
    }
}

TEST(CoinAmountCrossCheck, MultiplyMatchesModel)
{
    CrossCheck(
        3, [](const CoinAmount& a, const CoinAmount& b) { return a * b; },
        [](Model& m, const Decimal& a, const Decimal& b) { return m.Multiply(a, b); }, " * ");
}

// Every sum of scales from 0 to 56 with factors up to 64 bits: products cut by up to 28
// digits, and products above 2^96 that lose digits to fit.
TEST(CoinAmountCrossCheck, MultiplyMatchesModelAtEveryScaleSum)
{
    RandomCoins coins(8);
    Model model;
    for (int sum = 0; sum <= 2 * CoinAmount::maxScale; ++sum) {
        for (int k = 0; k < 150; ++k) {
            const int low = std::max(0, sum - CoinAmount::maxScale), high = std::min(sum, CoinAmount::maxScale);
            const int scaleA = low + static_cast<int>(coins.Pick(static_cast<uint64_t>(high - low + 1)));
            const CoinAmount a = coins.NextFactor(scaleA, coins.Pick(2) == 1);
            const CoinAmount b = coins.NextFactor(sum - scaleA, coins.Pick(2) == 1);
            ExpectAgreement(a, b, std::multiplies<>(), model.Multiply(coin_reference::Of(a), coin_reference::Of(b)),
                            " * ");
        }
    }
}

TEST(CoinAmountCrossCheck, DivideMatchesModel)
{
    CrossCheck(
        4, [](const CoinAmount& a, const CoinAmount& b) { return a / b; },
        [](Model& m, const Decimal& a, const Decimal& b) { return m.Divide(a, b); }, " / ", true);
}

TEST(CoinAmountCrossCheck, ComparisonsMatchModel)
{
    RandomCoins coins(5);
    for (int k = 0; k < pairCount; ++k) {
        const CoinAmount a = coins.Next();
        // Every fourth pair the same value at another scale, so equality is hit often.
        CoinAmount b = coins.Next();
        if (k % 4 == 0 && a.scale() < CoinAmount::maxScale && a.hi() < (1u << 28))
            b = a * CoinAmount(10, 0, 0, false, 1);
        const int expected = Model::Compare(coin_reference::Of(a), coin_reference::Of(b));
        SCOPED_TRACE(a.toString() + " vs " + b.toString());
        EXPECT_EQ(a == b, expected == 0);
        EXPECT_EQ(a != b, expected != 0);
        EXPECT_EQ(a < b, expected < 0);
        EXPECT_EQ(a > b, expected > 0);
        EXPECT_EQ(a <= b, expected <= 0);
        EXPECT_EQ(a >= b, expected >= 0);
    }
}

TEST(CoinAmountCrossCheck, TextFormParsesBackToSameValueAndScale)
{
    RandomCoins coins(6);
    for (int k = 0; k < pairCount; ++k) {
        const CoinAmount a = coins.Next();
        const std::string text = a.toString();
        const auto parsed = CoinAmount::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(coin_reference::Of(*parsed), coin_reference::Of(a)) << text;
        EXPECT_EQ(CoinAmount::parse(" " + text + "\t"), parsed) << text;
    }
}

}  // namespace
