#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/BoardGrowth.h"
#include "coin/CoinAmount.h"

namespace engine {
class Engine;
}

// Every number that shapes the economy, in one place: the tables, the store's prices, the
// dropper, the boost, the offline earnings, the experience curve and the board's growth. An
// engine plays with one balance: the one it was given (the simulator's trial), else the
// content's "balance" asset, read at the first use, else the built-in numbers.
struct Balance {
    static constexpr std::size_t kTableSize = 40;

    // Entry n: what one spinner of level n pays every three seconds, before the multiplier.
    std::array<CoinAmount, kTableSize> output;
    // Entry n - 1: base price of store row n, in thousands of coins.
    std::array<CoinAmount, kTableSize> basePrice;

    struct Store {
        // The cheapest row's first price steps to a rounder number instead of by the growth.
        CoinAmount firstPrice{1000};
        CoinAmount secondPrice{1500};
        CoinAmount growth{115, 0, 0, false, 2};   // each purchase multiplies the row's price
        int opensLevelsBelow = 4;                  // row n opens once the highest spinner is n + this
    } store;

    struct Dropper {
        float seconds = 10;    // one fill
        int giftEvery = 11;    // every this many fills drop a gift box instead
    } dropper;

    struct Boost {
        float seconds = 300;
        float factor = 2;
    } boost;

    struct Offline {
        CoinAmount share{1, 0, 0, false, 1};   // of the board's output while away
        double capSeconds = 10800;             // longer absences pay no more
        int secondsPerBox = 10;                // time away drops one box per this many seconds
        std::vector<int> boxLevels{12, 12, 12, 12, 12, 12, 20, 16, 9, 1, 11, 6};
        std::size_t firstGiftBox = 10;         // boxes from this one on are gift boxes
    } offline;

    // The experience a level needs: (c3 L^3 + c2 L^2 + c1 L + c0) / divisor, level 1 its own.
    struct Experience {
        float levelOneNeed = 40;
        std::array<double, 4> coefficients{1, 12, 95, 42};   // c3, c2, c1, c0
        double divisor = 6;
        float need(int level) const;
    } experience;

    std::vector<BoardGrowth::Step> boardGrowth = BoardGrowth::builtInSchedule();

    static std::shared_ptr<const Balance> builtIn();
    // The engine's balance (see above); a bad asset gives one log line and the built-in numbers.
    static const Balance& of(const engine::Engine& engine);
    // Plays the engine with this balance instead; many engines may share one.
    static void use(engine::Engine& engine, std::shared_ptr<const Balance> balance);

    // The output of a spinner of `level` (1 to 39), the base price of store row `row` (1 to 40):
    // an index outside the tables gets one log line and the nearest entry.
    const CoinAmount& outputOf(int level) const;
    const CoinAmount& basePriceOf(int row) const;
    // The price after one more purchase; without a ceiling it throws past the largest amount.
    CoinAmount nextPrice(const CoinAmount& price, class CoinCeiling* ceiling) const;
    // The step of the board's growth for a schedule number, or none; and the last number a
    // step covers (later levels add no points).
    const BoardGrowth::Step* growthStep(int64_t scheduleNumber) const;
    int lastGrowthNumber() const;
};
