/*
 * Turns coin amounts into decimal text and reads such text back. Writing ends in formatDecimal,
 * which takes a bare coefficient and scale: the full form passes the amount's own, the two-decimal
 * form rounds to scale 2 first, and the short form divides by its step before taking the
 * two-decimal path. Text lands in a fixed CoinText, from which the std::string variants copy.
 * Parsing gathers digits in a 192-bit Exact and leaves rounding and the range check to its finish.
 */
#include "coin/CoinText.h"

#include <cstdlib>

#include "coin/CoinAmount.h"
#include "coin/CoinWide.h"

using namespace coin::detail;

namespace {

// Writes the digits of value (below 2^128) and returns their count.
std::size_t writeDigits(uint128 value, char* out) {
    // 2^128 has 39 digits, so 40 characters hold every value; digits are produced from the last
    // one backwards.
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* p = end;
    constexpr auto chunk = static_cast<uint64_t>(powersOfTen[maxPow10In64]);
    // A value of 2^64 or more exceeds 10^19, so the high part is never zero here and the 19
    // digits, inner zeros included, have more to their left.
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
    // An amount rounded to nothing shows no sign: -0.004 at two decimals is "0.00".
    if (negative && coefficient != 0) *out++ = '-';
    if (count > fraction) {
        out = std::copy(digits, digits + count - fraction, out);
    } else {
        *out++ = '0';
    }
    if (fraction > 0) {
        *out++ = separator;
        // Coefficient 5 at scale 3 has one digit: after "0" and the separator, two zeros fill the
        // gap and "5" follows, giving "0.005".
        if (count < fraction) out = std::fill_n(out, fraction - count, '0');
        const std::size_t shown = std::min(count, fraction);
        out = std::copy(digits + count - shown, digits + count, out);
    }
    text.length = static_cast<std::size_t>(out - text.chars.data());
    return text;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Multiplies value by 10^step and adds the next run of up to 19 digits, which fits 64 bits. The
// caller passes digits only and keeps the total inside 192 bits.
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

}  // namespace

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
        // Half rounds away from zero here, not to even as in Exact::finish: 0.125 has divisor 10,
        // quotient 12 and remainder 5, so it becomes "0.13".
        coefficient = quotient + (remainder >= divisor - remainder ? 1 : 0);
    } else {
        coefficient *= powersOfTen[2 - scale];
    }
    return formatDecimal(coefficient, 2, isNegative(), '.');
}

std::string CoinAmount::toFixed2() const { return toFixed2Text().str(); }

// Empty for malformed text and for amounts out of range. Digits must follow the sign at once and
// stand on both sides of a separator, so ".5", "5." and "- 5" are refused.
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
    // At most 29 + 28 = 57 digits, and 10^57 is below 2^190, so 192 bits suffice.
    appendDigits(exact.coefficient, integer);
    appendDigits(exact.coefficient, fraction.substr(0, kept));
    // Rounding half to even needs just the first digit past the 28th and whether anything non-zero
    // follows it.
    if (fraction.size() > kept) {
        exact.droppedDigit = static_cast<unsigned>(fraction[kept] - '0');
        const std::string_view rest = fraction.substr(kept + 1);
        exact.droppedRest = rest.find_first_not_of('0') != std::string_view::npos;
    }
    // 29 nines pass the length test but exceed 96 bits with no fraction to cut, so finish throws.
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
    // Largest first, because the loop stops at the first threshold exceeded.
    static constexpr std::array<Step, 3> steps{{
        {CoinAmount(1000000000), 'G'},
        {CoinAmount(1000000), 'M'},
        {CoinAmount(1000), 'K'},
    }};
    for (const Step& step : steps) {
        // Strictly above: 1000 stays "1000.00" while 1500 becomes "1.50K". Negative amounts exceed
        // no threshold and are written in full.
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
