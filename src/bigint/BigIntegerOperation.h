#pragma once
#include <array>
#include <cstdint>
#include <string>

// Whole numbers of up to 999 decimal digits held as digit strings, most significant digit
// first, worked on fixed arrays: sums and differences digit by digit, products and quotients
// nine digits a limb (DecimalLimbs). An operand is a non-empty run of "0" to "9"
// that does not start with "0"; a bad operand makes the call return a message instead of a
// number, and that message stays readable through ErrorMessage().
class BigIntegerOperation {
public:
    // Returned for an operand that is empty, starts with "0" or holds anything but digits.
    static constexpr const char* invalidOperandMessage =
        "大整数首位不能为0！且 字符串中不能有除0~9以外的字符！";
    // Returned for valid operands too long for the working arrays.
    static constexpr const char* capacityMessage =
        "大整数位数超出容量！加、减、除的每个数最多999位，乘法两数合计最多2000位！";

    std::string Plus(const std::string& operationNumberA, const std::string& operationNumberB);
    // A - B; "-" in front when A < B, "0" when they are equal.
    std::string Minus(const std::string& operationNumberA, const std::string& operationNumberB);
    // -1, 0 or 1. No validation: a longer string counts as greater, so leading zeros are not
    // compared by value.
    int Compare(const std::string& BigIntegerNumberA, const std::string& BigIntegerNumberB) const;
    std::string Multiply(const std::string& operationNumberA, const std::string& operationNumberB);
    // {quotient, remainder}; {message, ""} for a bad operand.
    std::array<std::string, 2> Divide(const std::string& operationNumberA,
                                      const std::string& operationNumberB);

    // The message of the last refused operand; a later successful call leaves it in place.
    const std::string& ErrorMessage() const { return errorMessage; }

private:
    // Digit cells of the addition and subtraction arrays; multiplication uses twice as many.
    static constexpr int32_t MAX = 1000;

    std::string errorMessage;

    bool Check(const std::string& operationNumberA);
    // Validates both operands in order, then their lengths against the arrays.
    bool CheckOperands(const std::string& operationNumberA, const std::string& operationNumberB,
                       bool fitsArrays);
    static bool FitsAddArrays(const std::string& operand);
    // |A - B| for A > B, both valid and within the arrays; the core of Minus.
    static std::string Subtract(const std::string& larger, const std::string& smaller);
};
