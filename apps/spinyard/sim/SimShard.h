#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "SimOptions.h"

namespace sim {

// One run cut into slices of its players, so that several machines can play it: slice K of N
// plays the players p with p % N == K - 1, each with the seed it has in the whole run. A slice's
// folder holds the files of its players (timeline.csv at full precision among them) and
// shard.json, which says what run it belongs to; `sim merge` puts the slices' players back
// together and writes the whole run's files, the same as the unsliced run's.
class SimShard {
public:
    static constexpr const char* kFileName = "shard.json";

    // "K/N" with 1 <= K <= N; false, with the reason in `why`, for anything else.
    static bool parse(std::string_view text, int& shard, int& shards, std::string& why);
    static bool plays(const SimOptions& options, int player) {
        return options.shards == 0 || player % options.shards == options.shard - 1;
    }
    // The command of the whole run: the slice's own without its --shard and --out.
    static std::string wholeRunCommand(const std::string& command);
    static bool writeManifest(const std::filesystem::path& folder, const SimOptions& options, const std::string& balanceHash,
                              std::string& why);
    // `sim merge`: the exit status; what makes the slices no one run is one line on `errors`.
    static int merge(const std::vector<std::filesystem::path>& slices, const std::filesystem::path& out, std::ostream& errors);
};

} // namespace sim
