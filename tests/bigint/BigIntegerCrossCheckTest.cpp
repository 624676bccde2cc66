#include "bigint/BigIntegerOperation.h"

#include <gtest/gtest.h>

#include "bigint/SchoolbookModel.h"
#include "support/DecimalDigits.h"

#include <random>
#include <string>
#include <vector>

// Random operands checked against 128-bit machine arithmetic while they fit it, and against
// identities that tie the five operations to each other once they do not.
namespace {

__extension__ typedef unsigned __int128 Wide;

std::string ToDigits(Wide value) { return DecimalDigits(value); }

Wide FromDigits(const std::string& digits)
{
    Wide value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<Wide>(c - '0');
    return value;
}

class RandomOperands {
public:
    explicit RandomOperands(unsigned seed) : engine(seed) {}

    std::string Number(std::size_t length)
    {
        std::string digits(length, '0');
        digits[0] = static_cast<char>('1' + Pick(0, 8));
        for (std::size_t k = 1; k < length; ++k)
            digits[k] = static_cast<char>('0' + Pick(0, 9));
        return digits;
    }

    // Long runs of 0 and 9 are where carries and borrows travel furthest.
    std::string Patterned(std::size_t length)
    {
        std::string digits = Number(length);
        const char fill = Pick(0, 1) == 0 ? '0' : '9';
        const std::size_t from = static_cast<std::size_t>(Pick(1, static_cast<int>(length)));
        for (std::size_t k = from; k < length; ++k)
            digits[k] = fill;
        return digits;
    }

    std::size_t Length(std::size_t most) { return static_cast<std::size_t>(Pick(1, static_cast<int>(most))); }

    // Up to `most` digits, plain or patterned alike.
    std::string Operand(std::size_t most)
    {
        const std::size_t length = Length(most);
        return Coin() ? Number(length) : Patterned(length);
    }

    bool Coin() { return Pick(0, 1) == 1; }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }

    std::mt19937 engine;
};

TEST(BigIntegerCrossCheck, AgreesWithMachineArithmeticOnSmallOperands)
{
    RandomOperands random(20261223);
    BigIntegerOperation big;
    for (int round = 0; round < 20000; ++round) {
        // Up to 19 digits each, so sums and products stay inside 128 bits.
        const std::string a = random.Operand(19);
        const std::string b = random.Operand(19);
        const Wide x = FromDigits(a);
        const Wide y = FromDigits(b);
        SCOPED_TRACE(a + " and " + b);

        EXPECT_EQ(big.Plus(a, b), ToDigits(x + y));
        EXPECT_EQ(big.Minus(a, b), x >= y ? ToDigits(x - y) : "-" + ToDigits(y - x));
        EXPECT_EQ(big.Compare(a, b), x < y ? -1 : (x > y ? 1 : 0));
        EXPECT_EQ(big.Multiply(a, b), ToDigits(x * y));
        const auto divided = big.Divide(a, b);
        EXPECT_EQ(divided[0], ToDigits(x / y));
        EXPECT_EQ(divided[1], ToDigits(x % y));

        // Dividing a 38-digit product brings long dividends with short and long divisors.
        const Wide product = x * y;
        const auto productDivided = big.Divide(ToDigits(product), b);
        EXPECT_EQ(productDivided[0], a);
        EXPECT_EQ(productDivided[1], "0");
        const Wide shifted = product + (y > 1 ? (x + y) % y : 0);
        const auto shiftedDivided = big.Divide(ToDigits(shifted), b);
        EXPECT_EQ(shiftedDivided[0], ToDigits(shifted / y));
        EXPECT_EQ(shiftedDivided[1], ToDigits(shifted % y));
    }
    EXPECT_EQ(big.ErrorMessage(), "");
}

TEST(BigIntegerCrossCheck, PlusAndMinusUndoEachOther)
{
    RandomOperands random(7);
    BigIntegerOperation big;
    for (int round = 0; round < 1000; ++round) {
        const std::string a = random.Operand(998);
        const std::string b = random.Operand(998);
        SCOPED_TRACE(std::to_string(a.size()) + " and " + std::to_string(b.size()) + " digits");

        const std::string sum = big.Plus(a, b);
        EXPECT_EQ(sum, big.Plus(b, a));
        EXPECT_EQ(big.Minus(sum, b), a);
        EXPECT_EQ(big.Minus(sum, a), b);

        const std::string difference = big.Minus(a, b);
        const int order = big.Compare(a, b);
        if (order == 0) {
            EXPECT_EQ(difference, "0");
        } else if (order > 0) {
            EXPECT_EQ(big.Minus(b, a), "-" + difference);
            EXPECT_EQ(big.Plus(difference, b), a);
        } else {
            ASSERT_EQ(difference.front(), '-');
            EXPECT_EQ(big.Minus(b, a), difference.substr(1));
            EXPECT_EQ(big.Plus(difference.substr(1), a), b);
        }
    }
    EXPECT_EQ(big.ErrorMessage(), "");
}

TEST(BigIntegerCrossCheck, MultiplyDistributesAndShifts)
{
    RandomOperands random(11);
    BigIntegerOperation big;
    for (int round = 0; round < 200; ++round) {
        // Short enough that products and their sums stay within the addition limit.
        const std::string a = random.Number(random.Length(499));
        const std::string b = random.Patterned(random.Length(498));
        const std::string c = random.Number(random.Length(498));
        const std::size_t shift = random.Length(999 - a.size());
        SCOPED_TRACE(std::to_string(a.size()) + ", " + std::to_string(b.size()) + " and " +
                     std::to_string(c.size()) + " digits");

        const std::string product = big.Multiply(a, b);
        EXPECT_EQ(product, big.Multiply(b, a));
        EXPECT_EQ(big.Multiply(a, big.Plus(b, c)), big.Plus(product, big.Multiply(a, c)));

        // a * 10^k appends zeros; a * (10^k - 1) is that minus a.
        const std::string appended = a + std::string(shift, '0');
        EXPECT_EQ(big.Multiply(a, "1" + std::string(shift, '0')), appended);
        EXPECT_EQ(big.Multiply(a, std::string(shift, '9')), big.Minus(appended, a));
    }
    EXPECT_EQ(big.ErrorMessage(), "");
}

TEST(BigIntegerCrossCheck, DivideRebuildsTheDividend)
{
    RandomOperands random(13);
    BigIntegerOperation big;
    for (int round = 0; round < 300; ++round) {
        const std::string a = random.Operand(999);
        const std::string b = random.Coin() ? random.Number(random.Length(a.size())) : random.Operand(60);
        SCOPED_TRACE(std::to_string(a.size()) + " by " + std::to_string(b.size()) + " digits");

        const auto [quotient, remainder] = big.Divide(a, b);
        EXPECT_EQ(big.Compare(remainder, b), -1);
        if (quotient == "0") {
            EXPECT_EQ(remainder, a);
            EXPECT_EQ(big.Compare(a, b), -1);
            continue;
        }
        const std::string whole = big.Multiply(quotient, b);
        EXPECT_EQ(remainder == "0" ? whole : big.Plus(whole, remainder), a);

        // A product divides back exactly whenever it fits the dividend's limit.
        if (a.size() + b.size() <= 999) {
            const auto exact = big.Divide(big.Multiply(a, b), b);
            EXPECT_EQ(exact[0], a);
            EXPECT_EQ(exact[1], "0");
        }
    }
    EXPECT_EQ(big.ErrorMessage(), "");
}

// Products and quotients are worked nine digits a limb; the digit-by-digit methods are the
// model. Lengths around multiples of nine, divisors whose top limb is small or all nines, and
// runs of 0 and 9 are where a limb method's carries, scaling and estimate corrections go wrong.
TEST(BigIntegerCrossCheck, ProductsAndQuotientsEqualTheDigitByDigitMethods)
{
    RandomOperands random(29);
    BigIntegerOperation big;
    const std::vector<std::size_t> edgeLengths = {1, 8, 9, 10, 17, 18, 19, 27, 495, 990, 999};
    for (int round = 0; round < 400; ++round) {
        const std::size_t lengthA = round % 2 == 0 ? edgeLengths[static_cast<std::size_t>(round / 2) % edgeLengths.size()]
                                                   : random.Length(999);
        std::string a = random.Coin() ? random.Number(lengthA) : random.Patterned(lengthA);
        std::string b = random.Operand(round % 3 == 0 ? 20 : 999);
        if (round % 5 == 0)
            b = "1" + std::string(random.Length(30), '0');  // top limb 1: the largest scaling
        if (round % 7 == 0)
            b = std::string(random.Length(40), '9');
        SCOPED_TRACE(a + " / " + b);

        if (a.size() + b.size() <= 2000) {
            EXPECT_EQ(big.Multiply(a, b), schoolbook::Multiply(a, b));
        }
        const auto [quotient, remainder] = schoolbook::Divide(a, b);
        const auto divided = big.Divide(a, b);
        EXPECT_EQ(divided[0], quotient);
        EXPECT_EQ(divided[1], remainder);
    }
    EXPECT_EQ(big.ErrorMessage(), "");
}

} // namespace
