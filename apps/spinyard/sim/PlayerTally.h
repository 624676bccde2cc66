#pragma once
#include <cstdint>

namespace sim {

// What a player did and earned so far, as the simulator counts it. Coins are doubles: the
// sums are for tables and plots, the balance itself stays exact in the game.
struct PlayerTally {
    int64_t purchases = 0;
    int64_t videos = 0;
    int64_t boxes = 0;     // boxes opened
    int64_t merges = 0;
    double coinsSpent = 0;
    // Earned, by source: the spinners' own output, the offline earnings, the boost's share of
    // the spinners' output, and the worth (at store price) of spinners given free.
    double fromSpinners = 0;
    double fromOffline = 0;
    double fromBoost = 0;
    double fromFreeGoods = 0;
};

} // namespace sim
