#include "game/CoinAmount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

__extension__ typedef unsigned __int128 uint128;
__extension__ typedef __int128 int128;

constexpr uint128 limit96 = uint128(1) << 96;

constexpr std::array<uint128, 39> makePowersOfTen() {
    std::array<uint128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr std::array<uint128, 39> powersOfTen = makePowersOfTen();
constexpr int maxPow10In64 = 19;

uint128 coefficientOf(const CoinAmount& a) {
    return uint128(a.hi()) << 64 | (uint64_t(a.mid()) << 32 | a.lo());
}

[[gnu::always_inline]] inline CoinAmount make(uint128 coefficient, int scale, bool negative) {
    return CoinAmount(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32),
                      static_cast<uint32_t>(coefficient >> 64), negative, static_cast<uint8_t>(scale));
}

[[noreturn]] void throwOverflow() { throw std::overflow_error("CoinAmount: value out of range"); }

int bitLength(uint128 value) {
    const auto high = static_cast<uint64_t>(value >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The machine's 128-by-64-bit division where there is one: the generic 128-bit division
// costs a call and several tests more, and divisions are most of the time of a quotient.
uint64_t divideWord(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& remainder) {  // high < divisor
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
void divideWide(const Wide& dividend, const Wide& divisor, Wide& quotient, Wide& remainder) {
    if (dividend.w[2] == 0 && divisor.w[2] == 0) {
        const uint128 n = dividend.low128(), d = divisor.low128();
        quotient = Wide::of(n / d);
        remainder = Wide::of(n - quotient.low128() * d);
        return;
    }
    std::array<uint32_t, 6> u{}, v{};
    for (int i = 0; i < 3; ++i) {
        u[2 * i] = static_cast<uint32_t>(dividend.w[i]);
        u[2 * i + 1] = static_cast<uint32_t>(dividend.w[i] >> 32);
        v[2 * i] = static_cast<uint32_t>(divisor.w[i]);
        v[2 * i + 1] = static_cast<uint32_t>(divisor.w[i] >> 32);
    }
    int m = 6, n = 6;
    while (m > 0 && u[m - 1] == 0) --m;
    while (n > 0 && v[n - 1] == 0) --n;
    std::array<uint32_t, 6> q{}, r{};
    constexpr uint64_t base = uint64_t(1) << 32;
    if (m < n) {
        r = u;
    } else if (n == 1) {
        uint64_t carry = 0;
        for (int j = m - 1; j >= 0; --j) {
            const uint64_t current = carry * base + u[j];
            q[j] = static_cast<uint32_t>(current / v[0]);
            carry = current - uint64_t(q[j]) * v[0];
        }
        r[0] = static_cast<uint32_t>(carry);
    } else {
        const int shift = __builtin_clz(v[n - 1]);
        std::array<uint32_t, 6> vn{};
        std::array<uint32_t, 7> un{};
        for (int i = n - 1; i > 0; --i)
            vn[i] = static_cast<uint32_t>(uint64_t(v[i]) << shift | uint64_t(v[i - 1]) >> (32 - shift));
        vn[0] = v[0] << shift;
        un[m] = static_cast<uint32_t>(uint64_t(u[m - 1]) >> (32 - shift));
        for (int i = m - 1; i > 0; --i)
            un[i] = static_cast<uint32_t>(uint64_t(u[i]) << shift | uint64_t(u[i - 1]) >> (32 - shift));
        un[0] = u[0] << shift;
        for (int j = m - n; j >= 0; --j) {
            const uint64_t top = uint64_t(un[j + n]) * base + un[j + n - 1];
            uint64_t qhat = top / vn[n - 1];
            uint64_t rhat = top - qhat * vn[n - 1];
            while (qhat >= base || qhat * vn[n - 2] > base * rhat + un[j + n - 2]) {
                --qhat;
                rhat += vn[n - 1];
                if (rhat >= base) break;
            }
            int64_t borrow = 0;
            int64_t t = 0;
            for (int i = 0; i < n; ++i) {
                const uint64_t product = qhat * vn[i];
                t = int64_t(un[i + j]) - borrow - int64_t(product & 0xFFFFFFFFu);
                un[i + j] = static_cast<uint32_t>(t);
                borrow = int64_t(product >> 32) - (t >> 32);
            }
            t = int64_t(un[j + n]) - borrow;
            un[j + n] = static_cast<uint32_t>(t);
            q[j] = static_cast<uint32_t>(qhat);
            if (t < 0) {  // qhat was one too large: add the divisor back
                --q[j];
                uint64_t carry = 0;
                for (int i = 0; i < n; ++i) {
                    const uint64_t sum = uint64_t(un[i + j]) + vn[i] + carry;
                    un[i + j] = static_cast<uint32_t>(sum);
                    carry = sum >> 32;
                }
                un[j + n] = static_cast<uint32_t>(un[j + n] + carry);
            }
        }
        for (int i = 0; i < n; ++i)
            r[i] = static_cast<uint32_t>(uint64_t(un[i]) >> shift | uint64_t(un[i + 1]) << (32 - shift));
    }
    for (int i = 0; i < 3; ++i) {
        quotient.w[i] = uint64_t(q[2 * i + 1]) << 32 | q[2 * i];
        remainder.w[i] = uint64_t(r[2 * i + 1]) << 32 | r[2 * i];
    }
}

bool roundsUp(unsigned droppedDigit, bool droppedRest, bool odd) {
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

    CoinAmount finish() {
        // One division for both limits where the estimate suffices, one more digit where not.
        int count = scale - CoinAmount::maxScale;
        while (count > 0 || !coefficient.fits96()) {
            if (!coefficient.fits96()) count = std::max(count, digitsAbove96());
            if (count > scale) throwOverflow();
            dropDigits(count);
            count = 0;
        }
        if (roundsUp(droppedDigit, droppedRest, coefficient.w[0] & 1)) {
            coefficient.increment();
            if (!coefficient.fits96()) {
                // Rounded up to exactly 2^96: one digit less, 2^96 / 10 rounded.
                if (scale == 0) throwOverflow();
                coefficient = Wide::of(limit96 / 10 + 1);
                --scale;
            }
        }
        return make(coefficient.low128(), scale, negative);
    }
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
void stripTrailingZeros(uint128& coefficient, int& scale, int minScale) {
    int room = scale - minScale;
    while (room >= 8 && divideIfExact<100000000>(coefficient)) room -= 8;
    if (room >= 4 && divideIfExact<10000>(coefficient)) room -= 4;
    if (room >= 2 && divideIfExact<100>(coefficient)) room -= 2;
    if (room >= 1 && divideIfExact<10>(coefficient)) room -= 1;
    scale = minScale + room;
}

// Compares |a| and |b| by value.
int compareMagnitude(const CoinAmount& a, const CoinAmount& b) {
    const uint128 ca = coefficientOf(a), cb = coefficientOf(b);
    if (a.scale() == b.scale()) return ca == cb ? 0 : (ca < cb ? -1 : 1);
    Wide wa = Wide::of(ca), wb = Wide::of(cb);
    if (a.scale() < b.scale())
        wa.multiplyPow10(b.scale() - a.scale());
    else
        wb.multiplyPow10(a.scale() - b.scale());
    return wa.compare(wb);
}

// The coin amount nearest to the binary value mantissa * 2^exponent, rounded to
// `digits` significant digits (half to even) with trailing zeros cut.
CoinAmount fromBinary(bool negative, double magnitude, int digits) {
    if (!std::isfinite(magnitude)) throw std::overflow_error("CoinAmount: not a finite number");
    if (magnitude == 0) return CoinAmount::zero;
    if (magnitude >= 79228162514264337593543950336.0) throwOverflow();
    // Below half of 10^-28 nothing survives even the finest scale.
    if (magnitude < 4e-29) return CoinAmount::zero;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int exponent = binaryExponent - 53;  // magnitude == mantissa * 2^exponent exactly
    int decimalDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const auto smallest = Wide::of(powersOfTen[digits - 1]), largest = Wide::of(powersOfTen[digits]);
    for (;;) {
        // quotient of mantissa * 2^exponent * 10^scale, as numerator over denominator
        const int scale = std::min(CoinAmount::maxScale, digits - decimalDigits);
        Wide numerator = Wide::of(mantissa), denominator = Wide::of(1);
        if (exponent > 0) numerator.shiftLeft(exponent);
        if (exponent < 0) denominator.shiftLeft(-exponent);
        if (scale > 0) numerator.multiplyPow10(scale);
        if (scale < 0) denominator.multiplyPow10(-scale);
        Wide quotient, remainder;
        divideWide(numerator, denominator, quotient, remainder);
        // log10 can miss by one next to a power of ten
        if (quotient.compare(largest) >= 0) {
            ++decimalDigits;
            continue;
        }
        if (scale < CoinAmount::maxScale && quotient.compare(smallest) < 0) {
            --decimalDigits;
            continue;
        }
        Wide rest = denominator;
        rest.subtract(remainder);
        const int half = remainder.compare(rest);
        if (half > 0 || (half == 0 && (quotient.w[0] & 1))) quotient.increment();
        uint128 coefficient = quotient.low128();
        if (coefficient == 0) return CoinAmount::zero;
        if (scale < 0) {
            const Wide whole = [&] {
                Wide value = quotient;
                value.multiplyPow10(-scale);
                return value;
            }();
            if (!whole.fits96()) throwOverflow();
            return make(whole.low128(), 0, negative);
        }
        int finalScale = scale;
        stripTrailingZeros(coefficient, finalScale, 0);
        return make(coefficient, finalScale, negative);
    }
}

// Writes the digits of value (below 2^128) and returns their count.
std::size_t writeDigits(uint128 value, char* out) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* p = end;
    constexpr auto chunk = static_cast<uint64_t>(powersOfTen[maxPow10In64]);
    while (value >> 64 != 0) {
        const uint128 high = value / chunk;
        auto low = static_cast<uint64_t>(value - high * chunk);
        for (int i = 0; i < maxPow10In64; ++i, low /= 10) *--p = static_cast<char>('0' + low % 10);
        value = high;
    }
    auto low = static_cast<uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + low % 10);
        low /= 10;
    } while (low != 0);
    const auto count = static_cast<std::size_t>(end - p);
    std::copy(p, end, out);
    return count;
}

// Text of coefficient / 10^scale with the given separator. It checks what it writes rather than
// trusting its caller: the scale is held to 0..28, and the text, at most sign + the longer of the
// digits and "0" + fraction + separator, must fit CoinText; a coefficient too wide for that
// (no coin amount is: it has at most 31 digits here) writes "overflow" instead.
CoinText formatDecimal(uint128 coefficient, int scale, bool negative, char separator) {
    CoinText text;
    char digits[40];
    const std::size_t count = writeDigits(coefficient, digits);
    const auto fraction = static_cast<std::size_t>(std::clamp(scale, 0, CoinAmount::maxScale));
    if (2 + std::max(count, fraction + 1) > CoinText::capacity) {
        constexpr std::string_view overflow = "overflow";
        std::copy(overflow.begin(), overflow.end(), text.chars.data());
        text.length = overflow.size();
        return text;
    }
    char* out = text.chars.data();
    if (negative && coefficient != 0) *out++ = '-';
    if (count > fraction) {
        out = std::copy(digits, digits + count - fraction, out);
    } else {
        *out++ = '0';
    }
    if (fraction > 0) {
        *out++ = separator;
        if (count < fraction) out = std::fill_n(out, fraction - count, '0');
        const std::size_t shown = std::min(count, fraction);
        out = std::copy(digits + count - shown, digits + count, out);
    }
    text.length = static_cast<std::size_t>(out - text.chars.data());
    return text;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendDigits(Wide& value, std::string_view digits) {
    while (!digits.empty()) {
        const std::size_t step = std::min<std::size_t>(digits.size(), maxPow10In64);
        uint64_t chunk = 0;
        for (std::size_t i = 0; i < step; ++i) chunk = chunk * 10 + static_cast<uint64_t>(digits[i] - '0');
        value.multiplySmall(static_cast<uint64_t>(powersOfTen[step]));
        value.add(Wide::of(chunk));
        digits.remove_prefix(step);
    }
}

uint128 divideBy64(uint128 dividend, uint64_t divisor, uint128& remainder) {
    const auto high = static_cast<uint64_t>(dividend >> 64);
    const uint64_t quotientHigh = high / divisor;
    uint64_t rest = 0;
    const uint64_t quotientLow = divideWord(high % divisor, static_cast<uint64_t>(dividend), divisor, rest);
    remainder = rest;
    return uint128(quotientHigh) << 64 | quotientLow;
}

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

}  // namespace

namespace {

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

namespace {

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

std::weak_ordering operator<=>(const CoinAmount& a, const CoinAmount& b) {
    if (a.isZero() && b.isZero()) return std::weak_ordering::equivalent;
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
    int order = compareMagnitude(a, b);
    if (a.isNegative()) order = -order;
    return order < 0 ? std::weak_ordering::less
                     : (order > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

CoinAmount CoinAmount::fromFloat(float value) { return fromBinary(std::signbit(value), std::fabs(double(value)), 7); }

CoinAmount CoinAmount::fromDouble(double value) { return fromBinary(std::signbit(value), std::fabs(value), 15); }

float CoinAmount::toFloat() const {
    const CoinText text = toText();
    // strtod, not from_chars: the web build's library has no floating-point from_chars.
    std::array<char, CoinText::capacity + 1> terminated{};
    std::copy_n(text.chars.data(), std::min(text.length, CoinText::capacity), terminated.data());
    return static_cast<float>(std::strtod(terminated.data(), nullptr));
}

CoinText CoinAmount::toText() const { return formatDecimal(coefficientOf(*this), scale(), isNegative(), '.'); }

std::string CoinAmount::toString() const { return toText().str(); }

CoinText CoinAmount::toFixed2Text() const {
    uint128 coefficient = coefficientOf(*this);
    // The table of powers ends at the largest scale; no other scale is ever made.
    const int scale = std::clamp(this->scale(), 0, maxScale);
    if (scale > 2) {
        const uint128 divisor = powersOfTen[scale - 2];
        const uint128 quotient = coefficient / divisor;
        const uint128 remainder = coefficient - quotient * divisor;
        coefficient = quotient + (remainder >= divisor - remainder ? 1 : 0);
    } else {
        coefficient *= powersOfTen[2 - scale];
    }
    return formatDecimal(coefficient, 2, isNegative(), '.');
}

std::string CoinAmount::toFixed2() const { return toFixed2Text().str(); }

std::optional<CoinAmount> CoinAmount::parse(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto digitsAt = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && isDigit(text[end])) ++end;
        return end;
    };
    const std::size_t integerEnd = digitsAt(0);
    if (integerEnd == 0) return std::nullopt;
    std::string_view integer = text.substr(0, integerEnd), fraction;
    if (integerEnd < text.size()) {
        // "," is what a device writing its own decimal separator left behind
        if (text[integerEnd] != '.' && text[integerEnd] != ',') return std::nullopt;
        const std::size_t fractionEnd = digitsAt(integerEnd + 1);
        if (fractionEnd != text.size() || fractionEnd == integerEnd + 1) return std::nullopt;
        fraction = text.substr(integerEnd + 1);
    }
    while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
    if (integer.size() > 29) return std::nullopt;  // above the largest amount whatever follows

    Exact exact;
    exact.negative = negative;
    const std::size_t kept = std::min<std::size_t>(fraction.size(), maxScale);
    exact.scale = static_cast<int>(kept);
    appendDigits(exact.coefficient, integer);
    appendDigits(exact.coefficient, fraction.substr(0, kept));
    if (fraction.size() > kept) {
        exact.droppedDigit = static_cast<unsigned>(fraction[kept] - '0');
        const std::string_view rest = fraction.substr(kept + 1);
        exact.droppedRest = rest.find_first_not_of('0') != std::string_view::npos;
    }
    try {
        return exact.finish();
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

void ShortCoinText(const CoinAmount& coin, CoinText& out) {
    struct Step {
        CoinAmount threshold;
        char suffix;
    };
    static constexpr std::array<Step, 3> steps{{
        {CoinAmount(1000000000), 'G'},
        {CoinAmount(1000000), 'M'},
        {CoinAmount(1000), 'K'},
    }};
    for (const Step& step : steps) {
        if (coin > step.threshold) {
            out = (coin / step.threshold).toFixed2Text();
            if (out.length < CoinText::capacity) out.chars[out.length++] = step.suffix;
            return;
        }
    }
    out = coin.toFixed2Text();
}

std::string ShortCoinText(const CoinAmount& coin) {
    CoinText text;
    ShortCoinText(coin, text);
    return text.str();
}
