#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A coin text in a fixed buffer, so labels rewritten every frame need no allocation.
struct CoinText {
    static constexpr std::size_t capacity = 40;
    std::array<char, capacity> chars{};
    std::size_t length = 0;

    std::string_view view() const { return {chars.data(), length}; }
    std::string str() const { return std::string(view()); }
};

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
          negative_(value < 0) {}
    // coefficient = lo + mid * 2^32 + hi * 2^64; throws std::invalid_argument for a scale above 28.
    constexpr CoinAmount(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale)
        : low_(lo | static_cast<uint64_t>(mid) << 32), high_(hi), scale_(checkedScale(scale)),
          negative_(negative & ((lo | mid | hi) != 0)) {}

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
    constexpr int scale() const { return scale_; }
    constexpr bool isNegative() const { return negative_; }
    constexpr bool isZero() const { return low_ == 0 && high_ == 0; }

    constexpr CoinAmount operator-() const {
        CoinAmount result = *this;
        result.negative_ = !negative_ && !isZero();
        return result;
    }

    // Each throws std::overflow_error on overflow; division std::domain_error on a zero divisor.
    // Sums and products that need no rounding are worked here, inline, because the game adds
    // and multiplies on every payout; the rest goes to the out-of-line code.
    friend CoinAmount operator+(const CoinAmount& a, const CoinAmount& b) { return add(a, b, b.negative_); }
    friend CoinAmount operator-(const CoinAmount& a, const CoinAmount& b) { return add(a, b, !b.negative_); }
    friend CoinAmount operator*(const CoinAmount& a, const CoinAmount& b) {
        const int scale = a.scale_ + b.scale_;
        const uint128 ca = a.coefficient(), cb = b.coefficient();
        if (((ca | cb) >> 64) == 0) {
            const uint128 product = ca * cb;
            if (scale <= maxScale && product < limit96) return fromParts(product, scale, a.negative_ != b.negative_);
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
    static constexpr int maxAlignShift = 18;  // 10^18 and any 64-bit coefficient stay below 2^127
    static constexpr std::array<uint64_t, maxAlignShift + 1> powersOfTen = [] {
        std::array<uint64_t, maxAlignShift + 1> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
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
        result.scale_ = static_cast<uint8_t>(scale);
        result.negative_ = signIsExact ? negative : negative & (coefficient != 0);
        return result;
    }

    static CoinAmount add(const CoinAmount& a, const CoinAmount& b, bool bNegative) {
        const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
        const int shiftA = scale - a.scale_, shiftB = scale - b.scale_;
        const uint128 ca = a.coefficient(), cb = b.coefficient();
        // Both coefficients aligned (one factor is 1) stay below 2^127, so they add as signed
        // 128-bit numbers with the signs riding on the factors. Masks instead of ?: keep the
        // signs and the larger operand, as good as random in sums, out of the branches.
        if (shiftA + shiftB <= 9 || (shiftA + shiftB <= maxAlignShift && ((ca | cb) >> 64) == 0)) {
            const int64_t maskA = -int64_t(a.negative_), maskB = -int64_t(bNegative);
            const int64_t factorA = (int64_t(powersOfTen[shiftA]) ^ maskA) - maskA;
            const int64_t factorB = (int64_t(powersOfTen[shiftB]) ^ maskB) - maskB;
            const auto sum = static_cast<uint128>(int128(ca) * factorA + int128(cb) * factorB);
            const auto sign = static_cast<uint128>(static_cast<int128>(sum) >> 127);
            const uint128 magnitude = (sum ^ sign) - sign;
            // A negative sum is never zero, so the sign needs no zero test.
            if (magnitude < limit96) return fromParts(magnitude, scale, sign != 0, true);
        }
        return addRounded(a, b, bNegative);
    }
    static CoinAmount addRounded(const CoinAmount& a, const CoinAmount& b, bool bNegative);
    static CoinAmount multiplyRounded(const CoinAmount& a, const CoinAmount& b);

    uint64_t low_ = 0;  // lo and mid words
    uint32_t high_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};

inline constexpr CoinAmount CoinAmount::zero{};
inline constexpr CoinAmount CoinAmount::one{1};

static_assert(sizeof(CoinAmount) == 16);

// The label text of a coin amount: two decimals, with "K", "M" or "G" above a thousand,
// a million and a billion ("12.50", "3.40K", "1.25M", "7.00G").
std::string ShortCoinText(const CoinAmount& coin);
void ShortCoinText(const CoinAmount& coin, CoinText& out);
