#pragma once
#include <string>

// A float in the general format players see on coin-up effects and the dropper: at most 7
// significant digits, a decimal point only when there is a fraction, and the exponent form
// from 10 000 000 up ("4", "12.5", "1.103E+07", "3.2E+12").
std::string FloatText(float value);
