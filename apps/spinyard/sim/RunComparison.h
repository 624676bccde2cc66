#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "RunSummary.h"

namespace sim {

// `sim --compare A B`: two finished runs side by side. report.html draws both (B dashed);
// compare.csv has, per bot both ran, every measure of summary.csv with both medians, B's
// minus A's and B's over A's; balance-diff.txt lists each field the two balance files differ in.
class RunComparison {
public:
    static constexpr const char* kDeltasFileName = "compare.csv";
    static constexpr const char* kBalanceDiffFileName = "balance-diff.txt";
    static bool write(const std::filesystem::path& a, const std::filesystem::path& b, const std::filesystem::path& out,
                      std::string& why);
    // The fields two balance files differ in, one line each ("store.growth: "1.15" -> "1.05"").
    static std::vector<std::string> balanceDiff(const std::string& a, const std::string& b);
    static bool writeDeltas(const std::vector<BotSummary>& a, const std::vector<BotSummary>& b, const std::filesystem::path& file);
};

} // namespace sim
