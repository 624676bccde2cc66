#include "game/FloatText.h"

#include <cstdio>

std::string FloatText(float value) {
    char buffer[32];
    // %G with 7 digits is exactly this rule: trailing zeros cut, exponent at 1e7 and above.
    const int n = std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}
