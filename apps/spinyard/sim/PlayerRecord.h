#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerTally.h"

namespace sim {

// One minute of a player's life as the timeline shows it.
struct TimelineRow {
    int minute = 0;
    std::string balance;   // exact, as the game stores it
    double balanceValue = 0;
    int level = 0;
    int maxId = 0;
    int experience = 0;
    PlayerTally tally;
};

// Everything the simulator keeps of one player.
struct PlayerRecord {
    int player = 0;
    std::string bot;
    std::vector<TimelineRow> rows;
};

} // namespace sim
