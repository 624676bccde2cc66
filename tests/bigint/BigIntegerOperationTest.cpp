#include "bigint/BigIntegerOperation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BinaryCase {
    std::string a;
    std::string b;
    std::string expected;
};

const std::string invalidMessage = BigIntegerOperation::invalidOperandMessage;
const std::string capacityMessage = BigIntegerOperation::capacityMessage;

std::string Digits(std::size_t count, char digit) { return std::string(count, digit); }

std::string PowerOfTen(std::size_t exponent) { return "1" + Digits(exponent, '0'); }

using BinaryOperation = std::string (BigIntegerOperation::*)(const std::string&, const std::string&);

// Each case on a fresh instance, so a stray message from one case cannot hide in another.
void ExpectResults(const std::vector<BinaryCase>& cases, BinaryOperation operation, const char* sign)
{
    for (const auto& c : cases) {
        BigIntegerOperation big;
        EXPECT_EQ((big.*operation)(c.a, c.b), c.expected) << c.a << sign << c.b;
        EXPECT_EQ(big.ErrorMessage(), "");
    }
}

TEST(BigIntegerOperation, PlusCarriesIntoNewDigits)
{
    const std::vector<BinaryCase> cases = {
        {"999", "1", "1000"},
        {"5", "5", "10"},
        {"1", "2", "3"},
        {"1", "999", "1000"},
        {"123456789", "987654321", "1111111110"},
        {"7", "123", "130"},
        {Digits(999, '9'), "1", PowerOfTen(999)},
        {Digits(999, '9'), Digits(999, '9'), "1" + Digits(998, '9') + "8"},
    };
    ExpectResults(cases, &BigIntegerOperation::Plus, " + ");
}

TEST(BigIntegerOperation, MinusGivesSignedDifference)
{
    const std::vector<BinaryCase> cases = {
        {"100", "1", "99"},
        {"5", "7", "-2"},
        {"12", "12", "0"},
        {"1000", "999", "1"},
        {"1", "1000", "-999"},
        {"1000000", "1", "999999"},
        {"10", "9", "1"},
        {"123", "23", "100"},
        {PowerOfTen(998), "1", Digits(998, '9')},
        {"1", Digits(999, '9'), "-" + Digits(998, '9') + "8"},
    };
    ExpectResults(cases, &BigIntegerOperation::Minus, " - ");
}

TEST(BigIntegerOperation, CompareByLengthThenDigits)
{
    struct CompareCase {
        std::string a;
        std::string b;
        int expected;
    };
    const std::vector<CompareCase> cases = {
        {"99", "100", -1}, {"124", "123", 1}, {"123", "123", 0}, {"100", "99", 1},
        {"123", "124", -1}, {"", "1", -1},   {"", "", 0},       {"5", "", 1},
        // No validation and no value comparison: the longer string is the greater.
        {"012", "12", 1},  {"0", "0", 0},    {"1a", "19", 1},
    };
    const BigIntegerOperation big;
    for (const auto& c : cases)
        EXPECT_EQ(big.Compare(c.a, c.b), c.expected) << c.a << " <=> " << c.b;
}

TEST(BigIntegerOperation, MultiplyNormalisesCarries)
{
    const std::vector<BinaryCase> cases = {
        {"12", "34", "408"},
        {"99", "99", "9801"},
        {"1", "1", "1"},
        {"9", "9", "81"},
        {"5", "2", "10"},
        {"100", "1000", "100000"},
        {"123456789", "987654321", "121932631112635269"},
        {Digits(1000, '9'), Digits(1000, '9'), Digits(999, '9') + "8" + Digits(999, '0') + "1"},
        {Digits(1999, '9'), "9", "8" + Digits(1998, '9') + "1"},
    };
    ExpectResults(cases, &BigIntegerOperation::Multiply, " * ");
}

TEST(BigIntegerOperation, DivideGivesQuotientAndRemainder)
{
    struct DivideCase {
        std::string a;
        std::string b;
        std::string quotient;
        std::string remainder;
    };
    const std::vector<DivideCase> cases = {
        {"1234", "12", "102", "10"},
        {"3006", "3", "1002", "0"},
        {"10000", "99", "101", "1"},
        {"7", "9", "0", "7"},
        {"9", "9", "1", "0"},
        {"1000", "7", "142", "6"},
        {"1005", "10", "100", "5"},
        {"100", "1", "100", "0"},
        {"99", "100", "0", "99"},
        {"1000000007", "1000", "1000000", "7"},
        {"123456789", "987654321", "0", "123456789"},
        {"121932631112635269", "987654321", "123456789", "0"},
        {Digits(999, '9'), "3", Digits(999, '3'), "0"},
        {PowerOfTen(998), Digits(998, '9'), "1", "1"},
        {Digits(999, '9'), Digits(999, '9'), "1", "0"},
    };
    for (const auto& c : cases) {
        BigIntegerOperation big;
        const auto result = big.Divide(c.a, c.b);
        EXPECT_EQ(result[0], c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(result[1], c.remainder) << c.a << " % " << c.b;
    }
}

// Each operation refuses a bad operand in either place and reports it the same way.
TEST(BigIntegerOperation, InvalidOperandsGiveTheMessage)
{
    const std::vector<std::string> invalid = {"0", "012", "12a", "", "-5", " 12", "1 2", "1.5",
                                              "\xE4\xB8\x80", std::string("1\0" "2", 3)};
    for (const auto& bad : invalid) {
        for (bool first : {true, false}) {
            const std::string& a = first ? bad : "12";
            const std::string& b = first ? "12" : bad;
            BigIntegerOperation big;
            EXPECT_EQ(big.Plus(a, b), invalidMessage) << a << " + " << b;
            EXPECT_EQ(big.Minus(a, b), invalidMessage) << a << " - " << b;
            EXPECT_EQ(big.Multiply(a, b), invalidMessage) << a << " * " << b;
            const auto divided = big.Divide(a, b);
            EXPECT_EQ(divided[0], invalidMessage) << a << " / " << b;
            EXPECT_EQ(divided[1], "");
            EXPECT_EQ(big.ErrorMessage(), invalidMessage);
        }
    }
}

TEST(BigIntegerOperation, EqualInvalidOperandsAreStillRefused)
{
    BigIntegerOperation big;
    EXPECT_EQ(big.Minus("0", "0"), invalidMessage);
    EXPECT_EQ(big.Divide("0", "5")[0], invalidMessage);
}

TEST(BigIntegerOperation, MessageStaysAfterLaterSuccess)
{
    BigIntegerOperation big;
    EXPECT_EQ(big.ErrorMessage(), "");
    EXPECT_EQ(big.Plus("12a", "1"), invalidMessage);
    EXPECT_EQ(big.Plus("1", "2"), "3");
    EXPECT_EQ(big.ErrorMessage(), invalidMessage);
    EXPECT_EQ(big.Multiply(Digits(1001, '1'), Digits(1000, '1')), capacityMessage);
    EXPECT_EQ(big.Minus("5", "7"), "-2");
    EXPECT_EQ(big.ErrorMessage(), capacityMessage);
}

TEST(BigIntegerOperation, CapacityMessageIsItsOwn)
{
    EXPECT_NE(capacityMessage, invalidMessage);
    EXPECT_NE(capacityMessage.find("999"), std::string::npos);
    EXPECT_NE(capacityMessage.find("2000"), std::string::npos);
}

// Plus, Minus and Divide take up to 999 digits per operand; Multiply up to 2000 in all.
TEST(BigIntegerOperation, OperandsBeyondTheArraysAreRefused)
{
    const std::string longest = Digits(999, '7');
    const std::string tooLong = Digits(1000, '7');
    const std::string huge = Digits(100000, '7');
    for (const auto& over : {tooLong, huge}) {
        for (bool first : {true, false}) {
            const std::string& a = first ? over : longest;
            const std::string& b = first ? longest : over;
            BigIntegerOperation big;
            EXPECT_EQ(big.Plus(a, b), capacityMessage);
            EXPECT_EQ(big.Minus(a, b), capacityMessage);
            const auto divided = big.Divide(a, b);
            EXPECT_EQ(divided[0], capacityMessage);
            EXPECT_EQ(divided[1], "");
            EXPECT_EQ(big.ErrorMessage(), capacityMessage);
        }
    }

    BigIntegerOperation big;
    EXPECT_EQ(big.Multiply(Digits(1000, '1'), Digits(1000, '1')).size(), 1999u);
    EXPECT_EQ(big.Multiply(Digits(1999, '1'), "1"), Digits(1999, '1'));
    EXPECT_EQ(big.ErrorMessage(), "");
    EXPECT_EQ(big.Multiply(Digits(1001, '1'), Digits(1000, '1')), capacityMessage);
    EXPECT_EQ(big.Multiply("1", Digits(2000, '1')), capacityMessage);
    EXPECT_EQ(big.Multiply(huge, huge), capacityMessage);
}

// A bad character is reported as such even in an operand that is also too long.
TEST(BigIntegerOperation, InvalidOperandIsReportedBeforeCapacity)
{
    BigIntegerOperation big;
    EXPECT_EQ(big.Plus(Digits(1000, '1'), "1x"), invalidMessage);
    EXPECT_EQ(big.Multiply(Digits(3000, '1') + "x", "1"), invalidMessage);
}

} // namespace
