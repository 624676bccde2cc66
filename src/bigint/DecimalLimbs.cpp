#include "bigint/DecimalLimbs.h"

#include <algorithm>

namespace {

constexpr uint64_t kBase = DecimalLimbs::base;

// Products of two limbs are below 10^18; eighteen of them and a normalised cell still fit
// 64 bits, so the product's rows are summed that many at a time before carrying.
constexpr std::size_t kRowsBetweenCarries = 18;

uint32_t ParseLimb(const char* digits, std::size_t length)
{
    uint32_t value = 0;
    for (std::size_t k = 0; k < length; ++k)
        value = value * 10 + static_cast<uint32_t>(digits[k] - '0');
    return value;
}

// Writes `value` as exactly `width` digits ending before `end`.
void WriteLimb(char* end, uint32_t value, std::size_t width)
{
    for (std::size_t k = 0; k < width; ++k) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

std::size_t DigitCount(uint32_t value)
{
    std::size_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

DecimalLimbs::DecimalLimbs(const std::string& digits)
{
    std::size_t end = digits.size();
    while (end > 0) {
        const std::size_t length = std::min(end, digitsPerLimb);
        limbs[count++] = ParseLimb(digits.data() + end - length, length);
        end -= length;
    }
    trim();
}

void DecimalLimbs::trim()
{
    while (count > 0 && limbs[count - 1] == 0)
        --count;
}

std::string DecimalLimbs::toString() const
{
    if (count == 0)
        return "0";
    const std::size_t topDigits = DigitCount(limbs[count - 1]);
    std::string digits(topDigits + (count - 1) * digitsPerLimb, '0');
    char* end = digits.data() + digits.size();
    for (std::size_t k = 0; k + 1 < count; ++k, end -= digitsPerLimb)
        WriteLimb(end, limbs[k], digitsPerLimb);
    WriteLimb(end, limbs[count - 1], topDigits);
    return digits;
}

DecimalLimbs DecimalLimbs::product(const DecimalLimbs& a, const DecimalLimbs& b)
{
    DecimalLimbs result;
    if (a.isZero() || b.isZero())
        return result;
    const std::size_t cells = a.count + b.count;
    std::array<uint64_t, capacity + 1> sums;
    std::fill_n(sums.begin(), cells + 1, 0);

    // Every cell is normalised below one limb before each batch of rows.
    auto carryThrough = [&](std::size_t from) {
        uint64_t carry = 0;
        for (std::size_t k = from; k <= cells; ++k) {
            const uint64_t value = sums[k] + carry;
            sums[k] = value % kBase;
            carry = value / kBase;
        }
    };
    std::size_t batchStart = 0;
    for (std::size_t i = 0; i < b.count; ++i) {
        const uint64_t factor = b.limbs[i];
        uint64_t* row = sums.data() + i;
        // No carry inside the row, so the loop vectorises.
        for (std::size_t j = 0; j < a.count; ++j)
            row[j] += factor * a.limbs[j];
        if (i + 1 - batchStart == kRowsBetweenCarries) {
            carryThrough(batchStart);
            batchStart = i + 1;
        }
    }
    carryThrough(batchStart);

    for (std::size_t k = 0; k < cells; ++k)
        result.limbs[k] = static_cast<uint32_t>(sums[k]);
    result.count = cells;
    result.trim();
    return result;
}

uint32_t DecimalLimbs::divideBySmall(uint32_t divisor)
{
    uint64_t remainder = 0;
    for (std::size_t k = count; k-- > 0;) {
        const uint64_t value = remainder * kBase + limbs[k];
        limbs[k] = static_cast<uint32_t>(value / divisor);
        remainder = value % divisor;
    }
    trim();
    return static_cast<uint32_t>(remainder);
}

void DecimalLimbs::multiplyBySmall(uint32_t factor)
{
    uint64_t carry = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const uint64_t value = uint64_t(limbs[k]) * factor + carry;
        limbs[k] = static_cast<uint32_t>(value % kBase);
        carry = value / kBase;
    }
    if (carry != 0)
        limbs[count++] = static_cast<uint32_t>(carry);
}

// Long division a limb of the quotient at a time (Knuth's algorithm D in base 10^9): the
// divisor is scaled so its top limb is at least half the base, which makes the estimate from
// the top two limbs at most two too large, and the test against the third limb almost always
// exact.
void DecimalLimbs::divide(const DecimalLimbs& a, const DecimalLimbs& b, DecimalLimbs& quotient,
                          DecimalLimbs& remainder)
{
    quotient = DecimalLimbs();
    if (a.count < b.count) {
        remainder = a;
        return;
    }
    if (b.count == 1) {
        quotient = a;
        remainder = DecimalLimbs();
        const uint32_t rest = quotient.divideBySmall(b.limbs[0]);
        if (rest != 0)
            remainder.limbs[remainder.count++] = rest;
        return;
    }

    const auto scale = static_cast<uint32_t>(kBase / (uint64_t(b.limbs[b.count - 1]) + 1));
    DecimalLimbs u = a;
    DecimalLimbs v = b;
    u.multiplyBySmall(scale);
    v.multiplyBySmall(scale);
    const std::size_t n = v.count;
    // The scaled dividend gets one more limb on top, zero when the scaling did not carry.
    if (u.count == a.count)
        u.limbs[u.count] = 0;
    const std::size_t m = a.count - n;

    const uint64_t top = v.limbs[n - 1];
    const uint64_t next = v.limbs[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const uint64_t numerator = uint64_t(u.limbs[j + n]) * kBase + u.limbs[j + n - 1];
        uint64_t estimate = numerator / top;
        uint64_t rest = numerator % top;
        while (estimate >= kBase || estimate * next > rest * kBase + u.limbs[j + n - 2]) {
            --estimate;
            rest += top;
            if (rest >= kBase)
                break;
        }

        // u[j .. j+n] -= estimate * v
        int64_t borrow = 0;
        uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const uint64_t taken = estimate * v.limbs[i] + carry;
            carry = taken / kBase;
            int64_t cell = int64_t(u.limbs[i + j]) - int64_t(taken % kBase) - borrow;
            borrow = cell < 0 ? 1 : 0;
            u.limbs[i + j] = static_cast<uint32_t>(cell + borrow * int64_t(kBase));
        }
        int64_t topCell = int64_t(u.limbs[j + n]) - int64_t(carry) - borrow;
        if (topCell < 0) {
            // One too many: add the divisor back once.
            --estimate;
            uint64_t back = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const uint64_t cell = uint64_t(u.limbs[i + j]) + v.limbs[i] + back;
                back = cell >= kBase ? 1 : 0;
                u.limbs[i + j] = static_cast<uint32_t>(cell - back * kBase);
            }
            topCell += static_cast<int64_t>(back);
        }
        u.limbs[j + n] = static_cast<uint32_t>(topCell);
        quotient.limbs[j] = static_cast<uint32_t>(estimate);
    }
    quotient.count = m + 1;
    quotient.trim();

    remainder = DecimalLimbs();
    std::copy_n(u.limbs.begin(), n, remainder.limbs.begin());
    remainder.count = n;
    remainder.trim();
    remainder.divideBySmall(scale);
}
