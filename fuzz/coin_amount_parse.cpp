// Fuzzes CoinAmount::parse with arbitrary bytes. Whatever parses must print back to a text that
// parses to the same value and scale, and the value must go through the label texts and the
// arithmetic without faults (overflow and division by zero are thrown, never undefined).
#include "coin/CoinAmount.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

bool SameForm(const CoinAmount& a, const CoinAmount& b)
{
    return a.lo() == b.lo() && a.mid() == b.mid() && a.hi() == b.hi() && a.scale() == b.scale() &&
           a.isNegative() == b.isNegative();
}

void Exercise(const CoinAmount& a, const CoinAmount& b)
{
    try {
        (void)(a + b);
        (void)(a - b);
        (void)(a * b);
        (void)(a / b);
    } catch (const std::overflow_error&) {
    } catch (const std::domain_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = CoinAmount::parse(text);
    if (!value)
        return 0;

    const std::string printed = value->toString();
    const auto again = CoinAmount::parse(printed);
    if (!again || !SameForm(*again, *value) || printed != value->toText().view())
        __builtin_trap();
    if (value->isZero() && value->isNegative())
        __builtin_trap();

    (void)value->toFixed2();
    (void)ShortCoinText(*value);
    (void)value->toFloat();
    Exercise(*value, *value);
    Exercise(*value, CoinAmount(3));
    Exercise(CoinAmount::one, *value);
    return 0;
}
