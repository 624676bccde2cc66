#pragma once
#include <cstdio>
#include <string>

namespace sim {

// A number in a table a designer reads: six significant digits ("1.08324e+07", "0.5").
inline std::string csvNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Every digit a double holds: read back, it is the same double.
inline std::string exactNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace sim
