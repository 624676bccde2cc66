#include "game/CoinCeiling.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/core/Log.h"

namespace {

CoinAmount magnitude(const CoinAmount& c) { return c.isNegative() ? -c : c; }

int coefficientBits(const CoinAmount& c) {
    if (c.hi() != 0) return 96 - std::countl_zero(c.hi());
    if (c.mid() != 0) return 64 - std::countl_zero(c.mid());
    return 32 - std::countl_zero(c.lo());
}

} // namespace

CoinAmount CoinCeiling::stop(bool negative) {
    if (!reported_) {
        reported_ = true;
        engine::Log::line("coin amount reached the largest amount " + largest.toString() + "; sums stop there");
    }
    return negative ? -largest : largest;
}

CoinAmount CoinCeiling::add(const CoinAmount& a, const CoinAmount& b) {
    // Two coefficients below 2^95 sum below the largest amount whatever their scales.
    constexpr uint32_t halfHigh = 0x8000'0000u;
    if (a.hi() < halfHigh && b.hi() < halfHigh) return a + b;
    // Only a sum of two of the same sign can pass the largest amount; asking first keeps
    // a balance at the top from throwing on every payment.
    if (a.isNegative() == b.isNegative() && magnitude(a) > largest - magnitude(b)) return stop(a.isNegative());
    try {
        return a + b;
    } catch (const std::overflow_error&) {
        return stop(a.isNegative());
    }
}

CoinAmount CoinCeiling::multiply(const CoinAmount& a, const CoinAmount& b) {
    const int bits = coefficientBits(a) + coefficientBits(b);
    if (bits <= 96) return a * b;   // the coefficients' product fits already
    const bool negative = a.isNegative() != b.isNegative() && !a.isZero() && !b.isZero();
    // log2 of the product is at least bits(a) + bits(b) - 2 - (scales) * log2(10); past 96
    // it is beyond the largest amount for certain.
    const double log2Low = bits - 2 - (a.scale() + b.scale()) * 3.3219280948873623;
    if (!a.isZero() && !b.isZero() && log2Low > 96) return stop(negative);
    try {
        return a * b;
    } catch (const std::overflow_error&) {
        return stop(negative);
    }
}
