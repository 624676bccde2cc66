#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "PlayerRecord.h"
#include "SimOptions.h"

namespace sim {

// A whole simulation: the players side by side on `jobs` threads, each its own engine, with a
// progress bar on the terminal; then the timeline, the summary and the report in the out folder.
class SimRun {
public:
    // Plays every player; the records come in player order whatever the threads did.
    static std::vector<PlayerRecord> play(const SimOptions& options, std::ostream* progress);
    // The whole command. Returns the exit status; a bad argument is one line on `errors`.
    static int run(const SimOptions& options, std::ostream& errors);
    // `--compare`: one report of two finished runs' folders.
    static int compare(const std::filesystem::path& a, const std::filesystem::path& b, const std::filesystem::path& out,
                       std::ostream& errors);
};

} // namespace sim
