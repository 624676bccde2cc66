#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// What `spinyard sim` was asked for.
struct SimOptions {
    int players = 10;
    double hours = 24;
    std::string bot;   // empty: every bot in turn, player by player
    uint64_t seed = 1;
    int jobs = 0;      // 0: the machine's cores
    // Slice `shard` of `shards` of the players (see SimShard); 0 of 0: the whole run.
    int shard = 0, shards = 0;
    std::filesystem::path out = "sim-out";
    std::optional<std::filesystem::path> balance;   // none: the game's own balance file
    std::optional<std::filesystem::path> tables;    // over the balance's two tables
    std::optional<std::filesystem::path> bots;      // bots added to the built-in ones
    bool progress = true;
    // Progress redrawn in place on a terminal; otherwise plain lines now and then.
    bool terminal = false;
    std::optional<std::filesystem::path> contentFolder;   // none: the engine's own default
    // For run.json: the command line and the simulator's version and commit.
    std::string command;
    std::string build;
};

} // namespace sim
