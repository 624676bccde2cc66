#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PlayerRecord.h"
#include "RunInfo.h"
#include "game/Balance.h"

namespace sim {

// Every file of a finished run's folder, made in one place from the players' records, the
// balance they played and what the run was: timeline.csv (the records themselves, at full
// precision), summary.csv, hourly.csv, levels.csv, tables.csv, balance.json, run.json and
// report.html. Records put together from slices of a run give the whole run's files.
class RunOutputs {
public:
    static constexpr const char* kBalanceFileName = "balance.json";
    // `info` gets its players, its mix of bots (from the records) and the balance's hash.
    static bool write(const std::filesystem::path& folder, const std::vector<PlayerRecord>& players, const Balance& balance,
                      RunInfo info, std::string& why);
};

} // namespace sim
