#include <cstdlib>
#include <optional>

#include "coin/CoinAmount.h"
#include "coin/CoinWide.h"

using namespace coin::detail;

namespace {

// A product below 2^128 rounded by at most 19 digits: one 128-by-64-bit division instead of the
// 192-bit loop. Empty where that is not enough (more digits, or rounding up to 2^96).
std::optional<CoinAmount> roundedSmallProduct(uint128 product, int scale, bool negative) {
    // At least the digits above 28 and, from 2^96 up, a lower bound of those above 96 bits.
    const int least = product < limit96 ? 0 : std::max(1, ((bitLength(product) - 97) * 1233) >> 12);
    int drop = std::max(scale - CoinAmount::maxScale, least);
    if (drop == 0) return make(product, scale, negative);
    for (; drop <= std::min(scale, maxPow10In64); ++drop) {
        const auto divisor = static_cast<uint64_t>(powersOfTen[drop]);
        uint128 remainder = 0;
        uint128 quotient = divideBy64(product, divisor, remainder);
        if (quotient >= limit96) continue;  // the estimate was one digit short
        const uint128 rest = divisor - remainder;
        if (remainder > rest || (remainder == rest && (quotient & 1))) ++quotient;
        if (quotient == limit96) return std::nullopt;
        return make(quotient, scale - drop, negative);
    }
    return std::nullopt;
}

// 10^|gap| for the operand of the smaller scale, by scaleA - scaleB + 9.
struct AlignFactors {
    uint64_t a, b;
};
constexpr int maxWideAlignShift = 9;  // 96-bit coefficients times at most 10^9 stay below 2^127
constexpr std::array<AlignFactors, 2 * maxWideAlignShift + 1> alignFactors = [] {
    std::array<AlignFactors, 2 * maxWideAlignShift + 1> factors{};
    for (int gap = -maxWideAlignShift; gap <= maxWideAlignShift; ++gap) {
        const auto power = static_cast<uint64_t>(powersOfTen[static_cast<std::size_t>(gap < 0 ? -gap : gap)]);
        factors[static_cast<std::size_t>(gap + maxWideAlignShift)] = gap < 0 ? AlignFactors{power, 1} : AlignFactors{1, power};
    }
    return factors;
}();

// The largest values that can be multiplied by 10^k inside 128 bits.
constexpr std::array<uint128, 39> maxTimesPow10 = [] {
    std::array<uint128, 39> limits{};
    for (std::size_t k = 0; k < limits.size(); ++k) limits[k] = ~uint128(0) / powersOfTen[k];
    return limits;
}();


uint128 divide(uint128 dividend, uint128 divisor, uint128& remainder) {
    if ((divisor >> 64) == 0) return divideBy64(dividend, static_cast<uint64_t>(divisor), remainder);
    const uint128 quotient = dividend / divisor;
    remainder = dividend - quotient * divisor;
    return quotient;
}

// value * 10^exponent / divisor, with value and divisor below 2^96; false when the quotient
// reaches 2^96. Plain 128-bit division when the product fits, which is nearly always.
bool scaledQuotient(uint128 value, int exponent, uint128 divisor, uint128& quotient, uint128& remainder) {
    if (value <= maxTimesPow10[exponent]) {
        quotient = divide(value * powersOfTen[exponent], divisor, remainder);
        return quotient < limit96;
    }
    Wide dividend = Wide::of(value), wideQuotient, wideRemainder;
    dividend.multiplyPow10(exponent);
    divideWide(dividend, Wide::of(divisor), wideQuotient, wideRemainder);
    quotient = wideQuotient.low128();
    remainder = wideRemainder.low128();
    return wideQuotient.fits96();
}

// limit96 / 10^k: q + 1 at most this means every quotient with k more digits stays below 2^96.
constexpr std::array<uint128, 29> digitsRoom = [] {
    std::array<uint128, 29> room{};
    for (std::size_t k = 0; k < room.size(); ++k) room[k] = limit96 / powersOfTen[k];
    return room;
}();

// The common divisor below 2^64: the remainder is then below 2^64 too, and remainder * 10^k
// for k up to 19 has its high word below the divisor, so each run of up to 19 quotient digits
// is a single 128-by-64-bit division. First the digits that surely fit (from the estimate
// `digits`, raised to the exact bound), then more one at a time while q stays below 2^96 and
// the scale allows, exactly as the general long division does.
uint128 quotientDigitsBy64(uint128 q, uint128& r, uint64_t divisor, int digits, int& scale) {
    const int startScale = scale - digits;
    while (startScale + digits < CoinAmount::maxScale && q + 1 <= digitsRoom[static_cast<std::size_t>(digits + 1)])
        ++digits;
    scale = startScale + digits;
    auto rest = static_cast<uint64_t>(r);
    // At most 28 digits: two runs, the first possibly empty (a division that gives 0), so the
    // count of runs is no branch to guess.
    const int secondRun = std::min(digits, maxPow10In64);
    for (const int step : {digits - secondRun, secondRun}) {
        const uint128 shifted = uint128(rest) * static_cast<uint64_t>(powersOfTen[step]);
        const uint64_t run =
            divideWord(static_cast<uint64_t>(shifted >> 64), static_cast<uint64_t>(shifted), divisor, rest);
        q = q * powersOfTen[step] + run;
    }
    while (rest != 0 && scale < CoinAmount::maxScale && q <= limit96 / 10) {
        const uint128 shifted = uint128(rest) * 10;
        uint64_t nextRest = 0;
        const uint64_t digit =
            divideWord(static_cast<uint64_t>(shifted >> 64), static_cast<uint64_t>(shifted), divisor, nextRest);
        const uint128 next = q * 10 + digit;
        if (next >= limit96) break;
        q = next;
        rest = nextRest;
        ++scale;
    }
    r = rest;
    return q;
}

}  // namespace

CoinAmount CoinAmount::addWide(const CoinAmount& a, const CoinAmount& b, uint32_t flagsB) {
    const int scaleB = static_cast<int>(flagsB & scaleMask);
    const int gap = a.scale() - scaleB;
    if (std::abs(gap) <= maxWideAlignShift) {
        const AlignFactors& factors = alignFactors[static_cast<std::size_t>(gap + maxWideAlignShift)];
        // |±a * factors.a ± b * factors.b| as a signed 128-bit sum, without a branch on the signs:
        // large balances with random signs would mispredict every one.
        uint64_t low = a.low_, high = 0, sign = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        // GCC keeps 128-bit temporaries here on the stack; by hand the sum is half the instructions.
        uint64_t highA = 0, lowA = 0;
        __asm__(
            "movl %[highAIn], %k[highA]\n\t"
            "movslq %[flagsA], %[sign]\n\t"
            "mulq %[factorA]\n\t"
            "imulq %[factorA], %[highA]\n\t"
            "addq %%rdx, %[highA]\n\t"
            "sarq $63, %[sign]\n\t"
            "xorq %[sign], %%rax\n\t"
            "xorq %[sign], %[highA]\n\t"
            "subq %[sign], %%rax\n\t"
            "sbbq %[sign], %[highA]\n\t"
            "movq %%rax, %[lowA]\n\t"
            "movl %[highBIn], %k[high]\n\t"
            "movslq %[flagsB], %[sign]\n\t"
            "movq %[lowB], %%rax\n\t"
            "mulq %[factorB]\n\t"
            "imulq %[factorB], %[high]\n\t"
            "addq %%rdx, %[high]\n\t"
            "sarq $63, %[sign]\n\t"
            "xorq %[sign], %%rax\n\t"
            "xorq %[sign], %[high]\n\t"
            "subq %[sign], %%rax\n\t"
            "sbbq %[sign], %[high]\n\t"
            "addq %[lowA], %%rax\n\t"
            "adcq %[highA], %[high]\n\t"
            "movq %[high], %[sign]\n\t"
            "sarq $63, %[sign]\n\t"
            "xorq %[sign], %%rax\n\t"
            "xorq %[sign], %[high]\n\t"
            "subq %[sign], %%rax\n\t"
            "sbbq %[sign], %[high]"
            : "+a"(low), [sign] "=&r"(sign), [high] "=&r"(high), [highA] "=&r"(highA), [lowA] "=&r"(lowA)
            : [factorA] "m"(factors.a), [factorB] "m"(factors.b), [highAIn] "m"(a.high_), [highBIn] "m"(b.high_),
              [lowB] "m"(b.low_), [flagsA] "r"(a.flags_), [flagsB] "r"(flagsB)
            : "rdx", "cc");
#else
        const auto signOf = [](uint32_t flags) { return uint128(0) - (flags >> 31); };
        const uint128 maskA = signOf(a.flags_), maskB = signOf(flagsB);
        const uint128 productA = a.coefficient() * factors.a, productB = b.coefficient() * factors.b;
        const uint128 sum = ((productA ^ maskA) - maskA) + ((productB ^ maskB) - maskB);
        const auto mask = static_cast<uint128>(static_cast<int128>(sum) >> 127);
        const uint128 magnitude = (sum ^ mask) - mask;
        low = static_cast<uint64_t>(magnitude);
        high = static_cast<uint64_t>(magnitude >> 64);
        sign = static_cast<uint64_t>(mask);
#endif
        if ((high >> 32) == 0) {
            CoinAmount result;
            result.low_ = low;
            result.high_ = static_cast<uint32_t>(high);
            result.flags_ = static_cast<uint32_t>(std::max(a.scale(), scaleB)) | (static_cast<uint32_t>(sign) & signBit);
            return result;
        }
    }
    return addRounded(a, b, (flagsB & signBit) != 0);
}

// The exact sum in 192 bits, then rounded.
CoinAmount CoinAmount::addRounded(const CoinAmount& a, const CoinAmount& b, bool bNegative) {
    const int scale = std::max(a.scale(), b.scale());
    const int shiftA = scale - a.scale(), shiftB = scale - b.scale();
    const bool sameSign = a.isNegative() == bNegative;
    Exact exact;
    exact.scale = scale;
    Wide wa = Wide::of(coefficientOf(a)), wb = Wide::of(coefficientOf(b));
    wa.multiplyPow10(shiftA);
    wb.multiplyPow10(shiftB);
    if (sameSign) {
        wa.add(wb);
        exact.negative = a.isNegative();
        exact.coefficient = wa;
    } else if (wa.compare(wb) >= 0) {
        wa.subtract(wb);
        exact.negative = a.isNegative();
        exact.coefficient = wa;
    } else {
        wb.subtract(wa);
        exact.negative = bNegative;
        exact.coefficient = wb;
    }
    return exact.finish();
}

// The exact product in 192 bits, then rounded.
CoinAmount CoinAmount::multiplyRounded(const CoinAmount& a, const CoinAmount& b) {
    const uint128 ca = coefficientOf(a), cb = coefficientOf(b);
    if (((ca | cb) >> 64) == 0) {
        if (const auto rounded = roundedSmallProduct(ca * cb, a.scale() + b.scale(), a.isNegative() != b.isNegative()))
            return *rounded;
    }
    Exact exact;
    exact.scale = a.scale() + b.scale();
    exact.negative = a.isNegative() != b.isNegative();
    // (a1 * 2^64 + a0) * (b1 * 2^64 + b0) with a1, b1 below 2^32
    const auto a0 = static_cast<uint64_t>(ca), a1 = static_cast<uint64_t>(ca >> 64);
    const auto b0 = static_cast<uint64_t>(cb), b1 = static_cast<uint64_t>(cb >> 64);
    exact.coefficient = Wide::of(uint128(a0) * b0);
    Wide middle = Wide::of(uint128(a0) * b1 + uint128(a1) * b0);
    middle.shiftLeft(64);
    exact.coefficient.add(middle);
    Wide top = Wide::of(uint128(a1) * b1);
    top.shiftLeft(128);
    exact.coefficient.add(top);
    return exact.finish();
}

CoinAmount operator/(const CoinAmount& a, const CoinAmount& b) {
    if (b.isZero()) throw std::domain_error("CoinAmount: division by zero");
    const bool negative = a.isNegative() != b.isNegative();
    // The smallest scale allowed; a quotient exact there needs no more.
    const int minScale = std::max(a.scale() - b.scale(), 0);
    const uint128 divisor = coefficientOf(b);
    uint128 q = 0, r = 0;
    if (!scaledQuotient(coefficientOf(a), minScale - a.scale() + b.scale(), divisor, q, r)) throwOverflow();
    if (r == 0) return make(q, minScale, negative);

    // Long division on: as many digits at once as surely fit (q * 10^more < 2^96) ...
    const int more = std::min(((96 - bitLength(q)) * 1233) >> 12, CoinAmount::maxScale - minScale);
    int scale = minScale + more;
    if ((divisor >> 64) == 0) {
        q = quotientDigitsBy64(q, r, static_cast<uint64_t>(divisor), more, scale);
    } else {
        uint128 digits = 0;
        scaledQuotient(r, more, divisor, digits, r);
        q = q * powersOfTen[more] + digits;
        // ... then digit by digit while they still fit.
        while (r != 0 && scale < CoinAmount::maxScale && q <= limit96 / 10) {
            uint128 rest = 0;
            const uint128 next = q * 10 + divide(r * 10, divisor, rest);
            if (next >= limit96) break;
            q = next;
            r = rest;
            ++scale;
        }
    }
    if (r == 0) {
        stripTrailingZeros(q, scale, minScale);
        return make(q, scale, negative);
    }
    const uint128 rest = divisor - r;
    // Half to even without a branch: which way a quotient rounds is a coin toss.
    q += static_cast<unsigned>(r > rest) | (static_cast<unsigned>(r == rest) & static_cast<unsigned>(q & 1));
    if (q == limit96) {
        if (scale == 0) throwOverflow();
        q = limit96 / 10 + 1;
        --scale;
    }
    return make(q, scale, negative);
}
