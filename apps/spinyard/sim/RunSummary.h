#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlayerRecord.h"

namespace sim {

// The spread of one measure over a bot's players: how many there were, how many got a value
// (reached a level, lived to an hour), and the 10th, 50th and 90th percentiles over all of
// them, a player without a value counting as never. A percentile that falls among those
// players has no value: a level fewer than half reached has no median.
struct Spread {
    int players = 0;
    int reached = 0;
    std::optional<double> p10, median, p90;
};

// Per bot: the hours to each level and to each highest spinner level, the level at fixed
// hours, and every count and sum of the tally at the end of the run. summary.csv is this table.
struct BotSummary {
    std::string bot;
    int players = 0;
    std::vector<Spread> toLevel;   // index n: level n + 1
    std::vector<Spread> toMaxId;   // index n: MaxID n + 1
    struct AtHour {
        int hour = 0;
        Spread level, maxId;
    };
    std::vector<AtHour> atHours;
    std::vector<Spread> totals;    // one per tally field, counts then amounts
    Spread boxesPerHour;
    // The total of the tally column ("coins_offline", "trashes", ...).
    const Spread& total(std::string_view column) const;
};

class RunSummary {
public:
    static constexpr const char* kFileName = "summary.csv";
    // The hours at which the level and the highest spinner are shown.
    static constexpr int kHours[] = {1, 2, 4, 8, 24, 72, 168};
    // Bots in the order their first player appears.
    static std::vector<BotSummary> of(const std::vector<PlayerRecord>& players);
    static bool write(const std::vector<BotSummary>& summary, const std::filesystem::path& file);
    // The nearest-rank percentile of sorted values; those past the end count as never (none).
    static std::optional<double> percentile(const std::vector<double>& sorted, std::size_t players, double p);
};

} // namespace sim
