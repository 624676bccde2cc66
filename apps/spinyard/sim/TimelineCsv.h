#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlayerRecord.h"

namespace sim {

// timeline.csv: one line per player and minute of life, in player order. Reading it back is
// what lets two finished runs be compared, and the slices of one run be summed up again. Coins
// are written with every digit of their doubles.
class TimelineCsv {
public:
    static constexpr const char* kFileName = "timeline.csv";
    static std::string header();
    static bool write(const std::vector<PlayerRecord>& players, const std::filesystem::path& file);
    // Nothing, with the reason in `why`, when the file cannot be read or a line is malformed.
    static std::optional<std::vector<PlayerRecord>> read(const std::filesystem::path& file, std::string& why);
};

} // namespace sim
