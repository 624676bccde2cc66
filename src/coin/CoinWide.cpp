/*
 * Divides 192-bit integers and brings exact results back to a coefficient below 2^96 at a scale of
 * at most 28. The two jobs are separate: finish cuts digits with Exact's own short divisions,
 * while divideWide serves quotients whose scaled dividend outgrows 128 bits. A result that cannot
 * be brought into range ends in throwOverflow.
 */
#include "coin/CoinWide.h"

#include <stdexcept>

namespace coin::detail {

// CoinAmount::parse catches this exception type to return an empty result, so both must change
// together.
void throwOverflow() { throw std::overflow_error("CoinAmount: value out of range"); }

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
        // Shifting both numbers until the divisor's top bit is set keeps the quotient and brings
        // each qhat close to the true digit. The 64-bit casts keep the right shift by 32 valid
        // when shift is 0.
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
            // The divisor's second digit brings qhat to at most one too large. Once rhat reaches
            // 2^32 the test can no longer hold, and base * rhat would overflow.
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
                // The carry out of this digit is discarded: it cancels the borrow that made t
                // negative.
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

// Dropped digits are only recorded until the loop ends, so rounding happens once. Call it once per
// value: droppedDigit is not cleared, and a second call could round again.
CoinAmount Exact::finish() {
    // One division for both limits where the estimate suffices, one more digit where not.
    int count = scale - CoinAmount::maxScale;
    while (count > 0 || !coefficient.fits96()) {
        if (!coefficient.fits96()) count = std::max(count, digitsAbove96());
        // Only fraction digits may go; cutting an integer digit would need a negative scale.
        if (count > scale) throwOverflow();
        dropDigits(count);
        count = 0;
    }
    if (roundsUp(droppedDigit, droppedRest, coefficient.w[0] & 1)) {
        coefficient.increment();
        if (!coefficient.fits96()) {
            // Rounded up to exactly 2^96: one digit less, 2^96 / 10 rounded.
            if (scale == 0) throwOverflow();
            // 2^96 ends in the digit 6, so its tenth rounds to the floor plus one.
            coefficient = Wide::of(limit96 / 10 + 1);
            --scale;
        }
    }
    return make(coefficient.low128(), scale, negative);
}

} // namespace coin::detail
