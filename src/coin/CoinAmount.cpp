#include "coin/CoinAmount.h"

#include <cmath>

#include "coin/CoinWide.h"

using namespace coin::detail;

namespace {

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

}  // namespace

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
