#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "coin/CoinText.h"

// Every coin quantity of the game: a 128-bit decimal of a 96-bit coefficient, a sign and a
// scale 0..28. Arithmetic and the text form keep the scale (1.0 + 2.00 = 3.00); comparisons
// look at the value only. A zero never carries a sign.
class CoinAmount {
public:
    static constexpr int maxScale = 28;
    static const CoinAmount zero;
    static const CoinAmount one;

    constexpr CoinAmount() = default;
    constexpr CoinAmount(int32_t value) : CoinAmount(static_cast<int64_t>(value)) {}
    constexpr CoinAmount(uint32_t value) : low_(value) {}
    constexpr CoinAmount(int64_t value)
        : low_(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)),
          flags_(value < 0 ? signBit : 0) {}
    // coefficient = lo + mid * 2^32 + hi * 2^64; throws std::invalid_argument for a scale above 28.
    constexpr CoinAmount(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale)
        : low_(lo | static_cast<uint64_t>(mid) << 32), high_(hi),
          flags_(checkedScale(scale) | (negative && (lo | mid | hi) != 0 ? signBit : 0)) {}

    // Round the exact binary value to 7 (float) or 15 (double) significant digits, half to
    // even, and cut trailing zeros. Throw std::overflow_error beyond the largest amount, for
    // infinities and NaN.
    static CoinAmount fromFloat(float value);
    static CoinAmount fromDouble(double value);
    // The nearest double, then the nearest float.
    float toFloat() const;

    // Text form: optional "-", integer digits, and "." with exactly scale() digits when the
    // scale is above 0. No grouping, no exponent.
    std::string toString() const;
    CoinText toText() const;
    // Reads the text form; also "," as the separator, surrounding blanks and a leading sign.
    // Fraction digits beyond 28 are rounded away; anything else, and any value beyond the
    // largest amount, gives no value.
    static std::optional<CoinAmount> parse(std::string_view text);
    // Two fraction digits, a halfway digit rounded away from zero.
    std::string toFixed2() const;
    CoinText toFixed2Text() const;

    constexpr uint32_t lo() const { return static_cast<uint32_t>(low_); }
    constexpr uint32_t mid() const { return static_cast<uint32_t>(low_ >> 32); }
    constexpr uint32_t hi() const { return high_; }
    constexpr int scale() const { return static_cast<int>(flags_ & scaleMask); }
    constexpr bool isNegative() const { return (flags_ & signBit) != 0; }
    constexpr bool isZero() const { return low_ == 0 && high_ == 0; }

    constexpr CoinAmount operator-() const {
        CoinAmount result = *this;
        if (!isZero()) result.flags_ ^= signBit;
        return result;
    }

    // Each throws std::overflow_error on overflow; division std::domain_error on a zero divisor.
    // Sums and products that need no rounding are worked here, inline, because the game adds
    // and multiplies on every payout; the rest goes to the out-of-line code.
    friend CoinAmount operator+(const CoinAmount& a, const CoinAmount& b) { return add(a, b, 0); }
    friend CoinAmount operator-(const CoinAmount& a, const CoinAmount& b) { return add(a, b, signBit); }
    friend CoinAmount operator*(const CoinAmount& a, const CoinAmount& b) {
        const int scale = a.scale() + b.scale();
        const uint128 ca = a.coefficient(), cb = b.coefficient();
        if (((ca | cb) >> 64) == 0) {
            const uint128 product = ca * cb;
            if (scale <= maxScale && product < limit96) return fromParts(product, scale, ((a.flags_ ^ b.flags_) & signBit) != 0);
        }
        return multiplyRounded(a, b);
    }
    friend CoinAmount operator/(const CoinAmount& a, const CoinAmount& b);
    CoinAmount& operator+=(const CoinAmount& other) { return *this = *this + other; }
    CoinAmount& operator-=(const CoinAmount& other) { return *this = *this - other; }
    CoinAmount& operator*=(const CoinAmount& other) { return *this = *this * other; }
    CoinAmount& operator/=(const CoinAmount& other) { return *this = *this / other; }

    friend bool operator==(const CoinAmount& a, const CoinAmount& b) {
        return (a <=> b) == std::weak_ordering::equivalent;
    }
    // Weak: 1.0 and 1 are equivalent yet print differently.
    friend std::weak_ordering operator<=>(const CoinAmount& a, const CoinAmount& b);

private:
    __extension__ typedef unsigned __int128 uint128;
    __extension__ typedef __int128 int128;
    static constexpr uint128 limit96 = uint128(1) << 96;
    static constexpr uint32_t signBit = 0x8000'0000u;
    static constexpr uint32_t scaleMask = 0xffu;
    static constexpr int maxAlignShift = 18;  // 10^18 times any 63-bit coefficient stays below 2^123
    // ±10^|gap| for a and ±1 for b (or the other way round when b has the smaller scale), by
    // (gap + 18) * 4 + a's sign * 2 + b's sign.
    struct SignedFactors {
        int64_t a, b;
    };
    static constexpr std::array<SignedFactors, (2 * maxAlignShift + 1) * 4> signedFactors = [] {
        std::array<SignedFactors, (2 * maxAlignShift + 1) * 4> factors{};
        for (int gap = -maxAlignShift; gap <= maxAlignShift; ++gap) {
            int64_t power = 1;
            for (int k = 0; k < (gap < 0 ? -gap : gap); ++k) power *= 10;
            const int64_t forA = gap < 0 ? power : 1, forB = gap < 0 ? 1 : power;
            for (int signs = 0; signs < 4; ++signs)
                factors[static_cast<std::size_t>((gap + maxAlignShift) * 4 + signs)] =
                    SignedFactors{(signs & 2) != 0 ? -forA : forA, (signs & 1) != 0 ? -forB : forB};
        }
        return factors;
    }();

    static constexpr uint8_t checkedScale(uint8_t scale) {
        if (scale > maxScale) throw std::invalid_argument("CoinAmount: scale above 28");
        return scale;
    }
    constexpr uint128 coefficient() const { return uint128(high_) << 64 | low_; }
    // For results already known to fit: coefficient below 2^96, scale at most 28.
    static constexpr CoinAmount fromParts(uint128 coefficient, int scale, bool negative, bool signIsExact = false) {
        CoinAmount result;
        result.low_ = static_cast<uint64_t>(coefficient);
        result.high_ = static_cast<uint32_t>(coefficient >> 64);
        const bool hasSign = signIsExact ? negative : negative && coefficient != 0;
        result.flags_ = static_cast<uint32_t>(scale) | (hasSign ? signBit : 0);
        return result;
    }

    // |a * factors.a + b * factors.b| of signed 64-bit numbers whose products stay far inside 128
    // bits, as low and high words, and the all-ones sign mask of the sum.
    [[gnu::always_inline]] static void signedSum(uint64_t a, uint64_t b, const SignedFactors& factors, uint64_t& low,
                                                 uint64_t& high, uint64_t& sign) {
#if defined(__x86_64__) && defined(__GNUC__)
        // GCC moves 128-bit temporaries through the stack here; by hand the sum is a third shorter.
        __asm__(
            "imulq %[factorA]\n\t"
            "movq %%rax, %[low]\n\t"
            "movq %%rdx, %[high]\n\t"
            "movq %[b], %%rax\n\t"
            "imulq %[factorB]\n\t"
            "addq %%rax, %[low]\n\t"
            "adcq %%rdx, %[high]\n\t"
            "movq %[high], %[sign]\n\t"
            "sarq $63, %[sign]\n\t"
            "xorq %[sign], %[low]\n\t"
            "xorq %[sign], %[high]\n\t"
            "subq %[sign], %[low]\n\t"
            "sbbq %[sign], %[high]"
            : "+a"(a), [low] "=&r"(low), [high] "=&r"(high), [sign] "=&r"(sign)
            : [factorA] "m"(factors.a), [factorB] "m"(factors.b), [b] "rm"(b)
            : "rdx", "cc");
#else
        const int128 sum = int128(static_cast<int64_t>(a)) * factors.a + int128(static_cast<int64_t>(b)) * factors.b;
        const auto mask = static_cast<uint128>(sum >> 127);
        const uint128 magnitude = (static_cast<uint128>(sum) ^ mask) - mask;
        low = static_cast<uint64_t>(magnitude);
        high = static_cast<uint64_t>(magnitude >> 64);
        sign = static_cast<uint64_t>(mask);
#endif
    }

    // bFlip is signBit for a difference: b's sign reversed.
    [[gnu::always_inline]] static CoinAmount add(const CoinAmount& a, const CoinAmount& b, uint32_t bFlip) {
        const uint32_t flagsA = a.flags_, flagsB = b.flags_ ^ bFlip;
        const int scaleA = static_cast<int>(flagsA & scaleMask), scaleB = static_cast<int>(flagsB & scaleMask);
        const int gap = scaleA - scaleB;
        const auto scale = static_cast<uint32_t>(gap >= 0 ? scaleA : scaleB);
        // The common case: both coefficients below 2^63, so each is a signed 64-bit number and
        // one signed widening multiply by ±10^k aligns it and applies its sign at once.
        if (static_cast<unsigned>(gap + maxAlignShift) <= 2 * maxAlignShift && (a.high_ | b.high_) == 0 &&
            static_cast<int64_t>(a.low_ | b.low_) >= 0) {
            const std::size_t signs = (flagsA >> 31) << 1 | flagsB >> 31;
            const SignedFactors& factors = signedFactors[static_cast<std::size_t>(gap + maxAlignShift) * 4 + signs];
            uint64_t low = 0, high = 0, sign = 0;
            signedSum(a.low_, b.low_, factors, low, high, sign);
            if ((high >> 32) == 0) {
                CoinAmount result;
                result.low_ = low;
                result.high_ = static_cast<uint32_t>(high);
                result.flags_ = scale | (static_cast<uint32_t>(sign) & signBit);
                return result;
            }
        }
        return addWide(a, b, flagsB);
    }
    // The sums the inline path leaves: wider coefficients, scales far apart, and rounding.
    static CoinAmount addWide(const CoinAmount& a, const CoinAmount& b, uint32_t flagsB);
    static CoinAmount addRounded(const CoinAmount& a, const CoinAmount& b, bool bNegative);
    static CoinAmount multiplyRounded(const CoinAmount& a, const CoinAmount& b);

    uint64_t low_ = 0;  // lo and mid words
    uint32_t high_ = 0;
    uint32_t flags_ = 0;  // the scale in the low byte, the sign in the top bit
};

inline constexpr CoinAmount CoinAmount::zero{};
inline constexpr CoinAmount CoinAmount::one{1};

static_assert(sizeof(CoinAmount) == 16);
