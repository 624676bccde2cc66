#pragma once
// The coin amount's wide roads: 128- and 192-bit helpers shared by its arithmetic, its
// conversions and its text forms. Not part of the library's face.

#include <algorithm>
#include <array>
#include <cstdint>

#include "coin/CoinAmount.h"

namespace coin::detail {

__extension__ typedef unsigned __int128 uint128;
__extension__ typedef __int128 int128;

inline constexpr uint128 limit96 = uint128(1) << 96;

constexpr std::array<uint128, 39> makePowersOfTen() {
    std::array<uint128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}
inline constexpr std::array<uint128, 39> powersOfTen = makePowersOfTen();
inline constexpr int maxPow10In64 = 19;

inline uint128 coefficientOf(const CoinAmount& a) {
    return uint128(a.hi()) << 64 | (uint64_t(a.mid()) << 32 | a.lo());
}

[[gnu::always_inline]] inline CoinAmount make(uint128 coefficient, int scale, bool negative) {
    return CoinAmount(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32),
                      static_cast<uint32_t>(coefficient >> 64), negative, static_cast<uint8_t>(scale));
}

[[noreturn]] void throwOverflow();

inline int bitLength(uint128 value) {
    const auto high = static_cast<uint64_t>(value >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The machine's 128-by-64-bit division where there is one: the generic 128-bit division
// costs a call and several tests more, and divisions are most of the time of a quotient.
inline uint64_t divideWord(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& remainder) {  // high < divisor
#if defined(__x86_64__)
    uint64_t quotient = 0;
    __asm__("divq %[divisor]" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), [divisor] "rm"(divisor));
    return quotient;
#else
    const uint128 dividend = uint128(high) << 64 | low;
    const auto quotient = static_cast<uint64_t>(dividend / divisor);
    remainder = static_cast<uint64_t>(dividend - uint128(quotient) * divisor);
    return quotient;
#endif
}

// A 192-bit unsigned integer: wide enough for any exact product of two coefficients, or a
// coefficient aligned to another scale, before rounding brings it back to 96 bits.
struct Wide {
    std::array<uint64_t, 3> w{};  // least significant first

    static Wide of(uint128 value) {
        return {{static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64), 0}};
    }
    bool isZero() const { return (w[0] | w[1] | w[2]) == 0; }
    bool fits96() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    uint128 low128() const { return uint128(w[1]) << 64 | w[0]; }
    int bitLength() const {
        for (int i = 2; i >= 0; --i)
            if (w[i] != 0) return 64 * i + 64 - __builtin_clzll(w[i]);
        return 0;
    }
    int compare(const Wide& other) const {
        for (int i = 2; i >= 0; --i)
            if (w[i] != other.w[i]) return w[i] < other.w[i] ? -1 : 1;
        return 0;
    }
    // Callers keep every product inside 192 bits.
    void multiplySmall(uint64_t factor) {
        uint128 carry = 0;
        for (auto& word : w) {
            const uint128 t = uint128(word) * factor + carry;
            word = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
    }
    void multiplyPow10(int exponent) {
        while (exponent > 0) {
            const int step = std::min(exponent, maxPow10In64);
            multiplySmall(static_cast<uint64_t>(powersOfTen[step]));
            exponent -= step;
        }
    }
    uint64_t divideSmall(uint64_t divisor) {
        uint64_t remainder = 0;
        for (int i = 2; i >= 0; --i) w[i] = divideWord(remainder, w[i], divisor, remainder);
        return remainder;
    }
    void add(const Wide& other) {
        uint64_t carry = 0;
        for (int i = 0; i < 3; ++i) {
            const uint128 t = uint128(w[i]) + other.w[i] + carry;
            w[i] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
    }
    void subtract(const Wide& other) {  // requires *this >= other
        uint64_t borrow = 0;
        for (int i = 0; i < 3; ++i) {
            const uint64_t next = w[i] < other.w[i] || (w[i] == other.w[i] && borrow) ? 1 : 0;
            w[i] = w[i] - other.w[i] - borrow;
            borrow = next;
        }
    }
    void increment() { add(of(1)); }
    void shiftLeft(int bits) {
        while (bits >= 64) {
            w = {0, w[0], w[1]};
            bits -= 64;
        }
        if (bits == 0) return;
        w[2] = w[2] << bits | w[1] >> (64 - bits);
        w[1] = w[1] << bits | w[0] >> (64 - bits);
        w[0] <<= bits;
    }
};

// Schoolbook long division on 32-bit digits (Knuth's algorithm D).
void divideWide(const Wide& dividend, const Wide& divisor, Wide& quotient, Wide& remainder);

inline bool roundsUp(unsigned droppedDigit, bool droppedRest, bool odd) {
    return droppedDigit > 5 || (droppedDigit == 5 && (droppedRest || odd));
}

// An exact value, or one already cut below `scale` with the first dropped digit and whether
// any later dropped digit was non-zero. `finish` rounds it half to even to the largest scale
// at or below its own that fits 96 bits and 28 digits.
struct Exact {
    Wide coefficient;
    int scale = 0;
    bool negative = false;
    unsigned droppedDigit = 0;
    bool droppedRest = false;

    void dropDigits(int count) {
        droppedRest = droppedRest || droppedDigit != 0;
        // Below the last step only whether anything was dropped matters.
        int rest = count;
        for (; rest > maxPow10In64; rest -= maxPow10In64 - 1)
            droppedRest = coefficient.divideSmall(static_cast<uint64_t>(powersOfTen[maxPow10In64 - 1])) != 0 || droppedRest;
        const auto below = static_cast<uint64_t>(powersOfTen[rest - 1]);
        const uint64_t dropped = coefficient.divideSmall(below * 10);
        droppedDigit = static_cast<unsigned>(dropped / below);
        droppedRest = dropped % below != 0 || droppedRest;
        scale -= count;
    }

    // A lower bound of the digits to drop so that the coefficient fits: log10(2) > 1233 / 4096.
    int digitsAbove96() const { return std::max(1, ((coefficient.bitLength() - 97) * 1233) >> 12); }

    CoinAmount finish();
};

// Divides by 10^digits when that is exact; `D` below 2^32 keeps every step a 64-bit division
// by a constant. Requires value < 2^96.
template <uint32_t D>
bool divideIfExact(uint128& value) {
    const auto word2 = static_cast<uint64_t>(value >> 64);
    const uint64_t word1 = static_cast<uint32_t>(value >> 32);
    const uint64_t word0 = static_cast<uint32_t>(value);
    const uint64_t q2 = word2 / D;
    uint64_t current = (word2 % D) << 32 | word1;
    const uint64_t q1 = current / D;
    current = (current % D) << 32 | word0;
    const uint64_t q0 = current / D;
    if (current % D != 0) return false;
    value = uint128(q2) << 64 | uint128(q1) << 32 | q0;
    return true;
}

// Cuts trailing zeros while the scale stays at or above minScale.
inline void stripTrailingZeros(uint128& coefficient, int& scale, int minScale) {
    int room = scale - minScale;
    while (room >= 8 && divideIfExact<100000000>(coefficient)) room -= 8;
    if (room >= 4 && divideIfExact<10000>(coefficient)) room -= 4;
    if (room >= 2 && divideIfExact<100>(coefficient)) room -= 2;
    if (room >= 1 && divideIfExact<10>(coefficient)) room -= 1;
    scale = minScale + room;
}

inline uint128 divideBy64(uint128 dividend, uint64_t divisor, uint128& remainder) {
    const auto high = static_cast<uint64_t>(dividend >> 64);
    const uint64_t quotientHigh = high / divisor;
    uint64_t rest = 0;
    const uint64_t quotientLow = divideWord(high % divisor, static_cast<uint64_t>(dividend), divisor, rest);
    remainder = rest;
    return uint128(quotientHigh) << 64 | quotientLow;
}

} // namespace coin::detail
