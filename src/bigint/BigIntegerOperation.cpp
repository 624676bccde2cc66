#include "bigint/BigIntegerOperation.h"

#include "bigint/DecimalLimbs.h"

#include <algorithm>

namespace {

int DigitAt(const std::string& number, std::size_t index) { return number[index] - '0'; }

char DigitChar(int value) { return static_cast<char>('0' + value); }

} // namespace

bool BigIntegerOperation::Check(const std::string& operationNumberA)
{
    // The empty string has no first digit, so it is no number either.
    bool valid = !operationNumberA.empty() && operationNumberA.front() != '0';
    // Every character is looked at, without an early exit, so the scan runs in wide steps.
    bool nonDigit = false;
    for (char c : operationNumberA)
        nonDigit |= static_cast<unsigned char>(c - '0') > 9;
    valid = valid && !nonDigit;
    if (!valid)
        errorMessage = invalidOperandMessage;
    return valid;
}

bool BigIntegerOperation::CheckOperands(const std::string& operationNumberA,
                                        const std::string& operationNumberB, bool fitsArrays)
{
    if (!Check(operationNumberA) || !Check(operationNumberB))
        return false;
    // Refused before any cell is written: a longer operand would run past the arrays.
    if (!fitsArrays) {
        errorMessage = capacityMessage;
        return false;
    }
    return true;
}

bool BigIntegerOperation::FitsAddArrays(const std::string& operand)
{
    // Addition leaves cell 0 unused and subtraction reads one cell above the top digit.
    return operand.size() < static_cast<std::size_t>(MAX);
}

int BigIntegerOperation::Compare(const std::string& BigIntegerNumberA,
                                 const std::string& BigIntegerNumberB) const
{
    if (BigIntegerNumberA == BigIntegerNumberB)
        return 0;
    if (BigIntegerNumberA.size() != BigIntegerNumberB.size())
        return BigIntegerNumberA.size() < BigIntegerNumberB.size() ? -1 : 1;
    for (std::size_t k = 0;; ++k) {
        if (BigIntegerNumberA[k] != BigIntegerNumberB[k])
            return BigIntegerNumberA[k] > BigIntegerNumberB[k] ? 1 : -1;
    }
}

std::string BigIntegerOperation::Plus(const std::string& operationNumberA,
                                      const std::string& operationNumberB)
{
    if (!CheckOperands(operationNumberA, operationNumberB,
                       FitsAddArrays(operationNumberA) && FitsAddArrays(operationNumberB)))
        return errorMessage;

    std::array<int, MAX> result; // cells 1 upwards, least significant first
    int i = 1;
    int carry = 0;
    std::size_t leftA = operationNumberA.size();
    std::size_t leftB = operationNumberB.size();
    auto addDigit = [&](int digits) {
        // A sum of two digits and a carry is below 20: its tens digit is 0 or 1.
        const int s = carry + digits;
        carry = s >= 10 ? 1 : 0;
        result[i++] = s - 10 * carry;
    };
    while (leftA > 0 && leftB > 0)
        addDigit(DigitAt(operationNumberA, --leftA) + DigitAt(operationNumberB, --leftB));
    while (leftA > 0)
        addDigit(DigitAt(operationNumberA, --leftA));
    while (leftB > 0)
        addDigit(DigitAt(operationNumberB, --leftB));

    // A final carry becomes the leading "1"; the cells follow, most significant first.
    const std::size_t lead = carry == 1 ? 1 : 0;
    std::string sum(lead + static_cast<std::size_t>(i - 1), '1');
    for (int k = i - 1; k >= 1; --k)
        sum[lead + static_cast<std::size_t>(i - 1 - k)] = DigitChar(result[k]);
    return sum;
}

std::string BigIntegerOperation::Subtract(const std::string& larger, const std::string& smaller)
{
    std::array<int, MAX> a;
    std::array<int, MAX> b;
    std::array<int, MAX> result;
    // Only the cells below the top digit of the larger number take part: above it both
    // numbers are zero and, the larger being larger, no borrow ever reaches there.
    // The top digit is at most cell 998, so cell top is still inside the arrays.
    const std::size_t top = larger.size();
    for (std::size_t k = 0; k < top; ++k) {
        a[k] = DigitAt(larger, top - 1 - k);
        b[k] = k < smaller.size() ? DigitAt(smaller, smaller.size() - 1 - k) : 0;
    }
    a[top] = 0;
    for (std::size_t k = 0; k < top; ++k) {
        // Without a branch: whether a digit borrows is a coin toss on random operands.
        const int d = a[k] - b[k];
        const int borrow = d < 0 ? 1 : 0;
        result[k] = d + 10 * borrow;
        a[k + 1] -= borrow;
    }

    std::size_t k = top - 1;
    while (result[k] == 0)
        --k;
    std::string difference(k + 1, '0');
    for (std::size_t at = 0; at <= k; ++at)
        difference[at] = DigitChar(result[k - at]);
    return difference;
}

std::string BigIntegerOperation::Minus(const std::string& operationNumberA,
                                       const std::string& operationNumberB)
{
    if (!CheckOperands(operationNumberA, operationNumberB,
                       FitsAddArrays(operationNumberA) && FitsAddArrays(operationNumberB)))
        return errorMessage;

    const int order = Compare(operationNumberA, operationNumberB);
    if (order == 0)
        return "0";
    if (order < 0)
        return "-" + Subtract(operationNumberB, operationNumberA);
    return Subtract(operationNumberA, operationNumberB);
}

std::string BigIntegerOperation::Multiply(const std::string& operationNumberA,
                                          const std::string& operationNumberB)
{
    const std::size_t n = operationNumberA.size() + operationNumberB.size();
    if (!CheckOperands(operationNumberA, operationNumberB, n <= 2 * static_cast<std::size_t>(MAX)))
        return errorMessage;
    // The digit-by-digit product, nine digits a machine word: the same digits, far fewer steps.
    return DecimalLimbs::product(DecimalLimbs(operationNumberA), DecimalLimbs(operationNumberB))
        .toString();
}

std::array<std::string, 2> BigIntegerOperation::Divide(const std::string& operationNumberA,
                                                        const std::string& operationNumberB)
{
    // The divisor is taken off by the same subtraction as Minus, so the same limits hold.
    if (!CheckOperands(operationNumberA, operationNumberB,
                       FitsAddArrays(operationNumberA) && FitsAddArrays(operationNumberB)))
        return {errorMessage, ""};
    if (Compare(operationNumberA, operationNumberB) == -1)
        return {"0", operationNumberA};

    // Long division whose quotient digits come nine at a time instead of by repeated
    // subtraction of the divisor; the quotient and remainder are the same.
    DecimalLimbs quotient;
    DecimalLimbs remainder;
    DecimalLimbs::divide(DecimalLimbs(operationNumberA), DecimalLimbs(operationNumberB), quotient,
                         remainder);
    return {quotient.toString(), remainder.toString()};
}
