#pragma once
#include <string>

// The decimal digits of a 128-bit unsigned value, for comparing against digit-string models.
__extension__ typedef unsigned __int128 WideUnsigned;

inline std::string DecimalDigits(WideUnsigned value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}
