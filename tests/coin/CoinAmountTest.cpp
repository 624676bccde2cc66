#include "coin/CoinAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string maxText = "79228162514264337593543950335";

// Operands are written in the text form, so each case reads like the sum it checks.
CoinAmount C(const std::string& text)
{
    const auto value = CoinAmount::parse(text);
    if (!value)
        throw std::invalid_argument("test operand does not parse: " + text);
    return *value;
}

// A text in, the text it should give.
struct TextCase {
    std::string text;
    std::string expected;
};

struct BinaryCase {
    std::string a;
    char operation;
    std::string b;
    std::string expected;  // text form, or "overflow" / "division by zero"
};

std::string Apply(const BinaryCase& c)
{
    const CoinAmount a = C(c.a), b = C(c.b);
    try {
        switch (c.operation) {
        case '+': return (a + b).toString();
        case '-': return (a - b).toString();
        case '*': return (a * b).toString();
        case '/': return (a / b).toString();
        }
    } catch (const std::overflow_error&) {
        return "overflow";
    } catch (const std::domain_error&) {
        return "division by zero";
    }
    return "unknown operation";
}

void ExpectResults(const std::vector<BinaryCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c), c.expected) << c.a << ' ' << c.operation << ' ' << c.b;
}

TEST(CoinAmount, ConstructorsGiveValueAndScale)
{
    struct Case {
        CoinAmount value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {CoinAmount(), "0"},
        {CoinAmount::zero, "0"},
        {CoinAmount::one, "1"},
        {CoinAmount(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {CoinAmount(std::numeric_limits<uint32_t>::max()), "4294967295"},
        {CoinAmount(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {CoinAmount(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
        {CoinAmount(12, 0, 0, false, 1), "1.2"},
        {CoinAmount(45, 0, 0, false, 1), "4.5"},
        {CoinAmount(1, 2, 3, false, 0), "55340232229718589441"},
        {CoinAmount(5, 0, 0, true, 2), "-0.05"},
        {CoinAmount(0, 0, 0, false, 3), "0.000"},
        {CoinAmount(0, 0, 0, true, 0), "0"},  // a zero never shows a sign
        {CoinAmount(~0u, ~0u, ~0u, false, 0), maxText},
        {CoinAmount(~0u, ~0u, ~0u, true, 28), "-7.9228162514264337593543950335"},
        {CoinAmount(1, 0, 0, false, 28), "0.0000000000000000000000000001"},
        {-CoinAmount(7), "-7"},
        {-CoinAmount(-7), "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toString(), c.text);
    EXPECT_THROW(CoinAmount(1, 0, 0, false, 29), std::invalid_argument);
}

TEST(CoinAmount, ArithmeticKeepsScale)
{
    ExpectResults({
        {"1.2", '+', "4", "5.2"},
        {"5.2", '*', "2", "10.4"},
        {"4.5", '*', "1000", "4500.0"},
        {"1.0", '+', "2.00", "3.00"},
        {"1.50", '-', "1.5", "0.00"},
        {"1.5", '-', "2.25", "-0.75"},
        {"-1.5", '-', "-2.25", "0.75"},
        {"-3", '+', "3", "0"},
        {"1.0", '*', "1.00", "1.000"},
        {"-2.5", '*', "4", "-10.0"},
        {"-2.5", '*', "-4", "10.0"},
        {"0.0", '*', "-4", "0.0"},
    });
}

TEST(CoinAmount, DivisionUsesSmallestExactScale)
{
    ExpectResults({
        {"4", '/', "3", "1.3333333333333333333333333333"},
        {"1000", '/', "1000", "1"},
        {"4500.0", '/', "1000", "4.5"},
        {"1.00", '/', "1", "1.00"},
        {"10.00", '/', "4", "2.50"},
        {"1", '/', "0.5", "2"},
        {"1.0", '/', "0.5", "2"},
        {"1", '/', "8", "0.125"},
        {"1", '/', "1024", "0.0009765625"},
        {"-7", '/', "2", "-3.5"},
        {"-7", '/', "-0.02", "350"},
        {"0.00", '/', "3", "0.00"},
        {"1", '/', "10000000000000000000000000000", "0.0000000000000000000000000001"},
    });
}

// Each result needs more than 96 bits or 28 fraction digits, so it rounds half to even at the
// largest scale that fits; the last digit kept decides the tie.
TEST(CoinAmount, RoundsHalfToEvenAtTheLimits)
{
    ExpectResults({
        // coefficient beyond 96 bits
        {maxText, '+', "0.4", maxText},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950333", '+', "0.5", "79228162514264337593543950334"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},  // 2^96 at scale 1
        {"7922816251426433759354395033.5", '+', "0.04", "7922816251426433759354395033.5"},
        {"0.0000000000000000000000000001", '-', maxText, "-" + maxText},
        {maxText, '*', "1.0", maxText},
        {maxText, '*', "0.1", "7922816251426433759354395033.5"},
        {"39614081257132168796771975168", '*', "1.5", "59421121885698253195157962752"},
        {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
        {"3.0000000000000000000000000001", '*', "3.0000000000000000000000000001", "9.000000000000000000000000001"},
        // 10 * 2^96 - 4 cut by one digit rounds up to 2^96, so it loses one more
        {"9692403009366454761", '*', "817425383.96", "7922816251426433759354395034"},
        {maxText, '/', "2", "39614081257132168796771975168"},
        {"79228162514264337593543950333", '/', "2", "39614081257132168796771975166"},
        {"79228162514264337593543950331", '/', "2", "39614081257132168796771975166"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        {"80", '/', "3", "26.666666666666666666666666667"},
        {maxText, '/', "7", "11318308930609191084791992905"},
        // fraction beyond 28 digits
        {"0.0000000000000001", '*', "0.000000000005", "0.0000000000000000000000000005"},
        {"0.0000000000000001", '*', "0.0000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000015", '*', "0.000000000001", "0.0000000000000000000000000002"},
        {"0.00000000000000025", '*', "0.000000000001", "0.0000000000000000000000000002"},
        {"0.00000000000000035", '*', "-0.000000000001", "-0.0000000000000000000000000004"},
        {"0.0000000000000000000000000001", '/', "2", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000005", '/', "-2", "-0.0000000000000000000000000002"},
    });
}

TEST(CoinAmount, OverflowAndDivisionByZeroAreErrors)
{
    ExpectResults({
        {maxText, '+', "1", "overflow"},
        {maxText, '+', "0.5", "overflow"},  // rounds up to 2^96
        {"-" + maxText, '-', "1", "overflow"},
        {maxText, '-', "-" + maxText, "overflow"},
        {maxText, '*', "2", "overflow"},
        {maxText, '*', "-" + maxText, "overflow"},
        {"10000000000000000000000", '*', "10000000", "overflow"},
        {maxText, '/', "0.1", "overflow"},
        {"1", '/', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {"10", '/', "0.0000000000000000000000000001", "overflow"},
        {"1", '/', "0", "division by zero"},
        {"0", '/', "0", "division by zero"},
        {"5", '/', "-0.000", "division by zero"},
    });
    // The compound forms go through the same checks.
    CoinAmount a = C(maxText);
    EXPECT_THROW(a += CoinAmount::one, std::overflow_error);
    EXPECT_THROW(a /= CoinAmount::zero, std::domain_error);
}

TEST(CoinAmount, ComparisonsIgnoreScale)
{
    EXPECT_TRUE(C("4500.0") >= C("4500"));
    EXPECT_TRUE(C("1.0") == C("1"));
    EXPECT_TRUE(C("1.00") == CoinAmount::one);
    EXPECT_TRUE(C("0.000") == C("-0"));
    EXPECT_TRUE(C("-0.5") < C("0"));
    EXPECT_TRUE(C("-2") < C("-1.99"));
    EXPECT_TRUE(C("0.0000000000000000000000000001") > CoinAmount::zero);
    EXPECT_TRUE(C(maxText) > C("7.9228162514264337593543950335"));
    EXPECT_FALSE(C("4499.99") >= C("4500"));
    EXPECT_TRUE(C("1.10") != C("1.1000000000000000000000000001"));
}

TEST(CoinAmount, ParseReadsTextFormAndCommaBalances)
{
    const std::vector<TextCase> cases = {
        {"4500,0", "4500.0"},
        {"4500.0", "4500.0"},
        {"  12.50 ", "12.50"},
        {"\t1\r\n", "1"},
        {"-3", "-3"},
        {"+7.25", "7.25"},
        {"-0", "0"},
        {"007", "7"},
        {"0.000", "0.000"},
        {maxText, maxText},
        {"-" + maxText, "-" + maxText},
        {"0" + maxText, maxText},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        // fraction digits beyond 28 round half to even
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456795", "0.1234567890123456789012345680"},
        {"0.123456789012345678901234567850001", "0.1234567890123456789012345679"},
        {"1.99999999999999999999999999999", "2.0000000000000000000000000000"},
        // and so do digits beyond 96 bits
        {"9.99999999999999999999999999999", "10.000000000000000000000000000"},
        {maxText + ".4", maxText},
    };
    for (const auto& c : cases) {
        const auto value = CoinAmount::parse(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(value->toString(), c.expected) << '"' << c.text << '"';
    }
}

TEST(CoinAmount, ParseRefusesAnythingElse)
{
    const std::vector<std::string> refused = {
        "", " ", "-", "+", ".", ",", "1.", ".5", "1.2.3", "1,2,3", "1,000.5", "1 000", "1e5", "0x10", "--1",
        "+-1", "- 1", "1-", "12a", "a12", "NaN", "inf", std::string("1\0", 2), "١", "79228162514264337593543950336",
        maxText + ".5", "1" + std::string(29, '0'),
    };
    for (const auto& text : refused)
        EXPECT_FALSE(CoinAmount::parse(text).has_value()) << '"' << text << '"';
}

TEST(CoinAmount, FromBinaryRoundsExactValueToSignificantDigits)
{
    struct Case {
        double value;
        bool isFloat;
        std::string expected;
    };
    const float square = 1.15f * 1.15f;
    const std::vector<Case> cases = {
        {2.0f, true, "2"},
        {1.15f, true, "1.15"},
        {square, true, "1.3225"},
        {0.1f, true, "0.1"},
        {-2.5f, true, "-2.5"},
        {0.0f, true, "0"},
        {-0.0f, true, "0"},
        {1e-10f, true, "0.0000000001"},
        {123456789.0f, true, "123456800"},
        {16777215.0f, true, "16777220"},  // 1677721|5: odd, up
        {16777205.0f, true, "16777200"},  // 1677720|5: even, stays
        {1.2345678e-25f, true, "0.0000000000000000000000001235"},  // scale 28 holds only 4 digits
        {1e-30f, true, "0"},
        {0.1, false, "0.1"},
        {1.0 / 3, false, "0.333333333333333"},
        {1000000000000005.0, false, "1000000000000000"},
        {1000000000000015.0, false, "1000000000000020"},
        {-1234.5678, false, "-1234.5678"},
        {7.9e28, false, "79000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        const CoinAmount value =
            c.isFloat ? CoinAmount::fromFloat(static_cast<float>(c.value)) : CoinAmount::fromDouble(c.value);
        EXPECT_EQ(value.toString(), c.expected) << c.value;
    }
    for (const double bad : {8e28, -8e28, 79228162514264337593543950336.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(CoinAmount::fromDouble(bad), std::overflow_error) << bad;
        EXPECT_THROW(CoinAmount::fromFloat(static_cast<float>(bad)), std::overflow_error) << bad;
    }
}

TEST(CoinAmount, ToFloatTakesNearestValue)
{
    struct Case {
        std::string text;
        float expected;
    };
    const std::vector<Case> cases = {
        {"1.2", 1.2f},
        {"1.15", 1.15f},
        {"-0.5", -0.5f},
        {"0", 0.0f},
        {"16777217", 16777216.0f},
        {maxText, 79228162514264337593543950335.0f},
        {"0.0000000000000000000000000001", 1e-28f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C(c.text).toFloat(), c.expected) << c.text;
}

TEST(CoinAmount, FixedTwoDecimalsRoundHalfAwayFromZero)
{
    const std::vector<TextCase> cases = {
        {"1000", "1000.00"},
        {"12.345", "12.35"},
        {"12.3449999", "12.34"},
        {"-12.345", "-12.35"},
        {"0", "0.00"},
        {"1.2", "1.20"},
        {"0.125", "0.13"},
        {"0.995", "1.00"},
        {"999.995", "1000.00"},
        {"-0.004", "0.00"},
        {"0.0000000000000000000000000001", "0.00"},
        {"7.9228162514264337593543950335", "7.92"},
        {maxText, maxText + ".00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C(c.text).toFixed2(), c.expected) << c.text;
}

TEST(CoinAmount, ShortTextSwitchesSuffixAboveEachThreshold)
{
    const std::vector<TextCase> cases = {
        {"0", "0.00"},
        {"1.2", "1.20"},
        {"12.5", "12.50"},
        {"-5000", "-5000.00"},
        {"999.999", "1000.00"},
        {"1000", "1000.00"},
        {"1000.001", "1.00K"},
        {"1001", "1.00K"},
        {"1234.5", "1.23K"},
        {"1235", "1.24K"},
        {"3400", "3.40K"},
        {"1000000", "1000.00K"},
        {"1000000.0001", "1.00M"},
        {"1000001", "1.00M"},
        {"1250000", "1.25M"},
        {"1000000000", "1000.00M"},
        {"1000000001", "1.00G"},
        {"7000000000", "7.00G"},
        {"999999999999", "1000.00G"},
        {"5000000000000", "5000.00G"},
        {maxText, "79228162514264337593.54G"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCoinText(C(c.text)), c.expected) << c.text;
        CoinText text;
        ShortCoinText(C(c.text), text);
        EXPECT_EQ(text.view(), c.expected) << c.text;
    }
}

}  // namespace

// The text writers fill fixed buffers: the widest amount at every scale, of either sign, must
// fit them and read back as itself, and its short text must keep its suffix.
TEST(CoinAmount, TheWidestAmountsAtEveryScaleFitTheirTexts)
{
    for (int scale = 0; scale <= CoinAmount::maxScale; ++scale) {
        for (bool negative : {false, true}) {
            const CoinAmount widest(0xffffffffu, 0xffffffffu, 0xffffffffu, negative, static_cast<uint8_t>(scale));
            const CoinText text = widest.toText();
            ASSERT_LE(text.length, CoinText::capacity);
            EXPECT_EQ(CoinAmount::parse(text.view()), widest) << text.str();
            EXPECT_LE(widest.toFixed2Text().length, CoinText::capacity);
            CoinText shortText;
            ShortCoinText(widest, shortText);
            ASSERT_LE(shortText.length, CoinText::capacity);
            // Negative balances show in full; large positive ones with their suffix.
            if (scale < 9 && !negative) {
                EXPECT_EQ(shortText.view().back(), 'G') << shortText.str();
            }
        }
    }
}
