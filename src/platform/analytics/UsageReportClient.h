#pragma once
#include "platform/analytics/UsageReport.h"

namespace analytics {

// Where usage reports go: a file on the desktop, memory under the script runner and in tests.
// A client that cannot deliver says so once in the log and drops the report; nothing of it
// reaches the game.
class UsageReportClient {
public:
    virtual ~UsageReportClient() = default;
    virtual void report(const UsageReport& report) = 0;
};

} // namespace analytics
