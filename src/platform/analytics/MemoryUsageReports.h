#pragma once
#include <vector>

#include "platform/analytics/UsageReportClient.h"

namespace analytics {

// Keeps every report, in order, for the script runner's `reports` and for tests.
class MemoryUsageReports final : public UsageReportClient {
public:
    void report(const UsageReport& report) override { reports_.push_back(report); }
    const std::vector<UsageReport>& reports() const { return reports_; }

private:
    std::vector<UsageReport> reports_;
};

} // namespace analytics
