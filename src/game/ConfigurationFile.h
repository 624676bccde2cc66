#pragma once

#include "game/CoinAmount.h"

#include <array>
#include <cstddef>
#include <memory>

namespace engine {
class Engine;
}

// The two balance tables everything that earns or costs coins derives from. Both are
// constant-initialised, so they are ready before any other static initialiser reads them.
class ConfigurationFile {
public:
    static constexpr std::size_t tableSize = 40;

    // Entry n: what one spinner of level n pays every three seconds, before the multiplier.
    // Levels start at 1, so entry 0 is never read; there is no entry for level 40.
    static const std::array<CoinAmount, tableSize> threeSecondOutputDecimal;
    // Entry n - 1: base price of store row n, in thousands of coins. Entry 0 is never read.
    static const std::array<CoinAmount, tableSize> priceBasicDecimal;

    // Another pair of tables for one engine (a designer's trial in the balance simulator),
    // laid out as the built-in ones. Many engines may share one; it never changes.
    struct Tables {
        std::array<CoinAmount, tableSize> output;
        std::array<CoinAmount, tableSize> basePrice;
    };
    static Tables builtIn();
    static void useTables(engine::Engine& engine, std::shared_ptr<const Tables> tables);
    // The output of a spinner of `level` (1 to 39), and the base price of store row `row` (1 to 40),
    // from the engine's own pair of tables when it was given one, else the built-in. Every read of
    // the tables goes through these: an index outside them gets one log line and the nearest
    // entry, never a read past the end.
    static const CoinAmount& outputOf(const engine::Engine& engine, int level);
    static const CoinAmount& basePriceOf(const engine::Engine& engine, int row);
};
