#include <string>

#include <gtest/gtest.h>

#include "game/CoinCeiling.h"
#include "support/LogCapture.h"

namespace {

CoinAmount amount(const char* text) { return *CoinAmount::parse(text); }

struct CeilingCase {
    const char* name;
    char op;   // '+' or '*'
    const char* a;
    const char* b;
    const char* expected;
    bool stops;
};

class CoinCeilingCases : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(CoinCeilingCases, SumsAndProductsStopAtTheLargestAmount) {
    const CeilingCase& c = GetParam();
    LogCapture log;
    CoinCeiling ceiling;
    const CoinAmount result = c.op == '+' ? ceiling.add(amount(c.a), amount(c.b)) : ceiling.multiply(amount(c.a), amount(c.b));
    EXPECT_EQ(result.toString(), c.expected);
    EXPECT_EQ(ceiling.reached(), c.stops);
    EXPECT_EQ(log.lines().size(), c.stops ? 1u : 0u);
}

constexpr const char* kLargest = "79228162514264337593543950335";
constexpr const char* kLowest = "-79228162514264337593543950335";
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinCeilingCases,
    ::testing::Values(CeilingCase{"PlainSum", '+', "1.2", "4", "5.2", false},
                      CeilingCase{"SumUpToTheLargest", '+', "79228162514264337593543950330", "5", kLargest, false},
                      CeilingCase{"PaymentOnTheLargest", '+', kLargest, "4", kLargest, true},
                      CeilingCase{"FractionOnTheLargest", '+', kLargest, "1.2", kLargest, true},
                      CeilingCase{"BothLargest", '+', kLargest, kLargest, kLargest, true},
                      CeilingCase{"NegativeSide", '+', kLowest, "-1", kLowest, true},
                      CeilingCase{"MixedSignsNeverStop", '+', kLargest, "-1", "79228162514264337593543950334", false},
                      CeilingCase{"PlainProduct", '*', "5.2", "2", "10.4", false},
                      CeilingCase{"DoublingTheLargest", '*', kLargest, "2", kLargest, true},
                      CeilingCase{"JustPastTheLargest", '*', "39614081257132168796771975168", "2", kLargest, true},
                      CeilingCase{"ANegativeProduct", '*', kLargest, "-1.5", kLowest, true},
                      CeilingCase{"TimesZero", '*', kLargest, "0", "0", false},
                      CeilingCase{"PriceStepBelowTheTop", '*', "60000000000000000000000000000", "1.15", "69000000000000000000000000000",
                                  false},
                      CeilingCase{"PriceStepPastTheTop", '*', "70000000000000000000000000000", "1.15", kLargest, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CoinCeiling, OnlyTheFirstStopIsLogged) {
    LogCapture log;
    CoinCeiling ceiling;
    CoinAmount balance = CoinCeiling::largest;
    for (int i = 0; i < 60; ++i) balance = ceiling.add(balance, CoinAmount(4));
    EXPECT_EQ(balance, CoinCeiling::largest);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], std::string("coin amount reached the largest amount ") + kLargest + "; sums stop there");
}

} // namespace
