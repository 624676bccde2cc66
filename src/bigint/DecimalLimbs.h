#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A whole number as limbs of nine decimal digits (base 10^9), least significant limb first, on
// a fixed array. Digit strings convert to and from it without any base change (nine characters
// a limb), so products and quotients can be worked a machine word at a time and still read and
// write the same digit strings.
class DecimalLimbs {
public:
    static constexpr uint32_t base = 1000000000;
    static constexpr std::size_t digitsPerLimb = 9;
    // Room for a 2000-digit product, the largest result the digit-string operations allow.
    static constexpr std::size_t capacity = 2000 / digitsPerLimb + 2;

    DecimalLimbs() = default;
    // `digits` holds only "0" to "9" and at most capacity * 9 of them.
    explicit DecimalLimbs(const std::string& digits);

    bool isZero() const { return count == 0; }
    // The digit string without leading zeros; "0" for zero.
    std::string toString() const;

    // a * b; the digits of both together fit the capacity.
    static DecimalLimbs product(const DecimalLimbs& a, const DecimalLimbs& b);
    // {a / b, a % b} for b > 0.
    static void divide(const DecimalLimbs& a, const DecimalLimbs& b, DecimalLimbs& quotient,
                       DecimalLimbs& remainder);

private:
    std::array<uint32_t, capacity> limbs;  // limbs[0, count) are meaningful
    std::size_t count = 0;                 // no zero limb on top

    void trim();
    // Divides in place by a single limb and returns the remainder.
    uint32_t divideBySmall(uint32_t divisor);
    // Multiplies in place by a single limb (the normalisation of long division).
    void multiplyBySmall(uint32_t factor);
};
