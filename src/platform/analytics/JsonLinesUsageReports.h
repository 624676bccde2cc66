#pragma once
#include <filesystem>
#include <fstream>

#include "platform/analytics/UsageReportClient.h"

namespace analytics {

// Appends each report as one JSON line to a file (the desktop's "usage.jsonl" in the data
// folder) and flushes it at once, so a crash loses nothing already reported.
class JsonLinesUsageReports final : public UsageReportClient {
public:
    static constexpr const char* kFileName = "usage.jsonl";

    explicit JsonLinesUsageReports(std::filesystem::path file);
    void report(const UsageReport& report) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;   // said once; later reports are dropped quietly
};

} // namespace analytics
