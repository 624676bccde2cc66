#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Bot.h"

namespace sim {

// run.json: what a run was, so its folder tells how to make it again: the command, the
// simulator's version and commit, the seed, the players and hours, the balance file's hash and
// the bots with their habits and how many players each had.
struct RunInfo {
    static constexpr const char* kFileName = "run.json";

    std::string command;
    std::string build;
    uint64_t seed = 0;
    int players = 0;
    double hours = 0;
    std::string balanceHash;   // of balance.json as the run wrote it
    struct Mix {
        BotHabits bot;
        int players = 0;
    };
    std::vector<Mix> bots;

    bool write(const std::filesystem::path& file) const;
    // Nothing, with the reason in `why`, when the file cannot be read or is no run's.
    static std::optional<RunInfo> read(const std::filesystem::path& file, std::string& why);
    // "fnv1a64:" and 16 hex digits: enough to tell two balance files apart.
    static std::string hashOf(const std::string& text);
};

} // namespace sim
