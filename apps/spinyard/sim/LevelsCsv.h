#pragma once
#include <filesystem>

#include "game/Balance.h"

namespace sim {

// levels.csv: the balance per spinner level as a designer weighs it: the store row's first
// price, what one spinner pays, the hours one pays its own price back, and the highest spinner
// level that opens its row.
class LevelsCsv {
public:
    static constexpr const char* kFileName = "levels.csv";
    static bool write(const Balance& balance, const std::filesystem::path& file);
};

} // namespace sim
