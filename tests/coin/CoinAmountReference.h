#pragma once
#include "support/DecimalDigits.h"

// A slow, obviously right model of coin amount arithmetic on digit strings, for checking the
// fast 128-bit code: exact results first, then the rounding rule applied scale by scale.
#include "bigint/BigIntegerOperation.h"
#include "coin/CoinAmount.h"

#include <optional>
#include <string>

namespace coin_reference {

__extension__ typedef unsigned __int128 uint128;

struct Decimal {
    std::string coefficient;  // canonical digits, "0" for zero
    int scale = 0;
    bool negative = false;

    bool operator==(const Decimal&) const = default;
};

inline std::string Digits(uint128 value) { return DecimalDigits(value); }

inline uint128 CoefficientOf(const CoinAmount& a)
{
    return uint128(a.hi()) << 64 | uint128(a.mid()) << 32 | a.lo();
}

inline Decimal Of(const CoinAmount& a) { return {Digits(CoefficientOf(a)), a.scale(), a.isNegative()}; }

inline std::string Describe(const Decimal& d)
{
    return (d.negative ? "-" : "") + d.coefficient + "e-" + std::to_string(d.scale);
}

// BigIntegerOperation refuses "0" as an operand, so zero is handled here.
class Whole {
public:
    static int Compare(const std::string& a, const std::string& b)
    {
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    std::string Plus(const std::string& a, const std::string& b)
    {
        if (a == "0")
            return b;
        if (b == "0")
            return a;
        return big_.Plus(a, b);
    }
    // a - b for a >= b
    std::string Minus(const std::string& a, const std::string& b) { return b == "0" ? a : big_.Minus(a, b); }
    std::string Times(const std::string& a, const std::string& b)
    {
        return a == "0" || b == "0" ? "0" : big_.Multiply(a, b);
    }
    static std::string TimesPowerOfTen(const std::string& a, int exponent)
    {
        return a == "0" ? a : a + std::string(static_cast<std::size_t>(exponent), '0');
    }
    std::array<std::string, 2> Divide(const std::string& a, const std::string& b)
    {
        return a == "0" ? std::array<std::string, 2>{"0", "0"} : big_.Divide(a, b);
    }

private:
    BigIntegerOperation big_;
};

inline const std::string limit96 = "79228162514264337593543950336";

class Model {
public:
    // nullopt for overflow
    std::optional<Decimal> Add(const Decimal& a, const Decimal& b)
    {
        const int scale = std::max(a.scale, b.scale);
        const std::string ca = Whole::TimesPowerOfTen(a.coefficient, scale - a.scale);
        const std::string cb = Whole::TimesPowerOfTen(b.coefficient, scale - b.scale);
        if (a.negative == b.negative)
            return Fit(whole_.Plus(ca, cb), scale, a.negative);
        if (Whole::Compare(ca, cb) >= 0)
            return Fit(whole_.Minus(ca, cb), scale, a.negative);
        return Fit(whole_.Minus(cb, ca), scale, b.negative);
    }
    std::optional<Decimal> Subtract(const Decimal& a, Decimal b)
    {
        b.negative = !b.negative;
        return Add(a, b);
    }
    std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b)
    {
        return Fit(whole_.Times(a.coefficient, b.coefficient), a.scale + b.scale, a.negative != b.negative);
    }
    // b must not be zero
    std::optional<Decimal> Divide(const Decimal& a, const Decimal& b)
    {
        const bool negative = a.negative != b.negative;
        const int minScale = std::max(a.scale - b.scale, 0);
        // The smallest scale that holds the quotient exactly ...
        for (int scale = minScale; scale <= CoinAmount::maxScale; ++scale) {
            const auto [q, r] = QuotientAt(a, b, scale);
            if (Whole::Compare(q, limit96) >= 0)
                break;
            if (r == "0")
                return Make(q, scale, negative);
        }
        // ... else the largest one whose rounded quotient fits.
        for (int scale = CoinAmount::maxScale; scale >= minScale; --scale) {
            const auto [q, r] = QuotientAt(a, b, scale);
            const int half = Whole::Compare(whole_.Plus(r, r), b.coefficient);
            const std::string rounded = half > 0 || (half == 0 && IsOdd(q)) ? whole_.Plus(q, "1") : q;
            if (Whole::Compare(rounded, limit96) < 0)
                return Make(rounded, scale, negative);
        }
        return std::nullopt;
    }
    static int Compare(const Decimal& a, const Decimal& b)
    {
        const int sa = a.coefficient == "0" ? 0 : (a.negative ? -1 : 1);
        const int sb = b.coefficient == "0" ? 0 : (b.negative ? -1 : 1);
        if (sa != sb || sa == 0)
            return sa < sb ? -1 : (sa > sb ? 1 : 0);
        const int scale = std::max(a.scale, b.scale);
        const int magnitude = Whole::Compare(Whole::TimesPowerOfTen(a.coefficient, scale - a.scale),
                                             Whole::TimesPowerOfTen(b.coefficient, scale - b.scale));
        return sa * magnitude;
    }

private:
    Whole whole_;

    static bool IsOdd(const std::string& digits) { return (digits.back() - '0') % 2 == 1; }

    static Decimal Make(const std::string& coefficient, int scale, bool negative)
    {
        return {coefficient, scale, negative && coefficient != "0"};
    }

    std::array<std::string, 2> QuotientAt(const Decimal& a, const Decimal& b, int scale)
    {
        return whole_.Divide(Whole::TimesPowerOfTen(a.coefficient, b.scale - a.scale + scale), b.coefficient);
    }

    // Rounds half to even to the largest scale, at most 28, whose coefficient is below 2^96.
    std::optional<Decimal> Fit(const std::string& coefficient, int scale, bool negative)
    {
        for (int target = std::min(scale, CoinAmount::maxScale); target >= 0; --target) {
            std::string rounded = coefficient;
            if (target < scale) {
                const std::string divisor = Whole::TimesPowerOfTen("1", scale - target);
                const auto [q, r] = whole_.Divide(coefficient, divisor);
                const int half = Whole::Compare(whole_.Plus(r, r), divisor);
                rounded = half > 0 || (half == 0 && IsOdd(q)) ? whole_.Plus(q, "1") : q;
            }
            if (Whole::Compare(rounded, limit96) < 0)
                return Make(rounded, target, negative);
        }
        return std::nullopt;
    }
};

}  // namespace coin_reference
