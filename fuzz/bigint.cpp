// Fuzzes the five digit-string operations on two operands cut from one input.
//
// Input: byte 0 chooses the mode, bytes 1-2 where to cut the rest. In digit mode every byte
// becomes a digit, so long valid operands near the array limits come up often; in raw mode
// the bytes go in as they are and exercise the operand check.
#include "bigint/BigIntegerOperation.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool IsNumber(const std::string& text)
{
    if (text.empty() || text.front() == '0')
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsMessage(const std::string& text)
{
    return text == BigIntegerOperation::invalidOperandMessage ||
           text == BigIntegerOperation::capacityMessage;
}

// A result is a number, "0", a negative number or one of the two messages.
void ExpectWellFormed(const std::string& result)
{
    const bool signedNumber = result.size() > 1 && result.front() == '-' && IsNumber(result.substr(1));
    if (!(IsNumber(result) || result == "0" || signedNumber || IsMessage(result)))
        __builtin_trap();
}

void Exercise(BigIntegerOperation& big, const std::string& a, const std::string& b)
{
    const std::string sum = big.Plus(a, b);
    const std::string difference = big.Minus(a, b);
    const std::string product = big.Multiply(a, b);
    const auto [quotient, remainder] = big.Divide(a, b);
    const int order = big.Compare(a, b);
    for (const auto* result : {&sum, &difference, &product, &quotient})
        ExpectWellFormed(*result);
    if (order < -1 || order > 1)
        __builtin_trap();

    const bool operandsFit = IsNumber(a) && IsNumber(b) && a.size() < 1000 && b.size() < 1000;
    if (!operandsFit)
        return;
    // Cheap ties between the operations; the tests check them in depth.
    if (IsMessage(sum) || IsMessage(difference) || IsMessage(product) || IsMessage(quotient))
        __builtin_trap();
    if ((order == 0) != (difference == "0") || (order < 0) != (difference.front() == '-'))
        __builtin_trap();
    if (big.Compare(remainder, b) != -1)
        __builtin_trap();
    if (sum.size() < 1000 && big.Minus(sum, b) != a)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool digitMode = (data[0] & 1) != 0;
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    if (digitMode) {
        for (char& c : text)
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    }
    const std::size_t cut = (static_cast<std::size_t>(data[1]) << 8 | data[2]) % (text.size() + 1);
    const std::string a = text.substr(0, cut);
    const std::string b = text.substr(cut);

    BigIntegerOperation big;
    Exercise(big, a, b);
    Exercise(big, b, a);
    return 0;
}
