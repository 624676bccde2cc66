#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PlayerRecord.h"
#include "RunSummary.h"

namespace sim {

// report.html: one self-contained page of plots drawn as inline SVG, readable without a
// network: the median balance on a log scale, the median level and highest spinner level over
// time, and the bands of hours to each level, one colour per bot. Two runs share each plot,
// the second dashed.
class ReportPage {
public:
    static constexpr const char* kFileName = "report.html";
    struct Run {
        std::string name;
        const std::vector<PlayerRecord>* players;
        const std::vector<BotSummary>* summary;
    };
    static std::string html(const std::vector<Run>& runs);
    static bool write(const std::vector<Run>& runs, const std::filesystem::path& file);
    // A run's name in a report: its folder's name, whether or not the path ends in a separator.
    static std::string runName(const std::filesystem::path& folder);
};

} // namespace sim
