#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PlayerRecord.h"

namespace sim {

// The spread of one measure over a bot's players: how many had it, and the 10th, 50th and
// 90th percentiles of its value among them.
struct Spread {
    int players = 0;
    int reached = 0;
    double p10 = 0, median = 0, p90 = 0;
};

// Per bot: the hours to each level and to each highest spinner level, and the coins each
// player earned by source over the run. summary.csv is this table.
struct BotSummary {
    std::string bot;
    int players = 0;
    std::vector<Spread> toLevel;   // index n: level n + 1
    std::vector<Spread> toMaxId;   // index n: MaxID n + 1
    Spread spinners, offline, boost, freeGoods, boxesPerHour;
};

class RunSummary {
public:
    static constexpr const char* kFileName = "summary.csv";
    // Bots in the order their first player appears.
    static std::vector<BotSummary> of(const std::vector<PlayerRecord>& players);
    static bool write(const std::vector<BotSummary>& summary, const std::filesystem::path& file);
    // The nearest-rank percentile of sorted values.
    static double percentile(const std::vector<double>& sorted, double p);
};

} // namespace sim
