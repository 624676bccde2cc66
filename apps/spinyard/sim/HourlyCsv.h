#pragma once
#include <filesystem>
#include <vector>

#include "PlayerRecord.h"

namespace sim {

// hourly.csv: per bot and hour of life, what the bot's players did and earned in that hour on
// average: the coins by source (spinners, offline, the boost's share, free goods) and by sink
// (spent, trashed), the boxes, merges, trashes, purchases, videos and ads by placement, and the
// seconds stalled on a full board. Means add up: the hours of a slice sum with another's.
class HourlyCsv {
public:
    static constexpr const char* kFileName = "hourly.csv";
    static bool write(const std::vector<PlayerRecord>& players, const std::filesystem::path& file);
};

} // namespace sim
