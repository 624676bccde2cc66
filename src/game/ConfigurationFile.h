#pragma once

#include "coin/CoinAmount.h"

#include <array>
#include <cstddef>

// The game's own two balance tables, the built-in numbers of the balance (Balance) everything
// that earns or costs coins derives from. Both are constant-initialised, so they are ready
// before any other static initialiser reads them.
class ConfigurationFile {
public:
    static constexpr std::size_t tableSize = 40;

    // Entry n: what one spinner of level n pays every three seconds, before the multiplier.
    // Levels start at 1, so entry 0 is never read; there is no entry for level 40.
    static const std::array<CoinAmount, tableSize> threeSecondOutputDecimal;
    // Entry n - 1: base price of store row n, in thousands of coins. Entry 0 is never read.
    static const std::array<CoinAmount, tableSize> priceBasicDecimal;
};
