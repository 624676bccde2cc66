#include "platform/analytics/JsonLinesUsageReports.h"

#include "platform/core/Log.h"

namespace analytics {

JsonLinesUsageReports::JsonLinesUsageReports(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::app | std::ios::binary) {}

void JsonLinesUsageReports::report(const UsageReport& report) {
    if (failed_) return;
    out_ << report.toJson() << '\n';
    out_.flush();
    if (out_) return;
    failed_ = true;
    engine::Log::line("usage reports not written to " + file_.string());
}

} // namespace analytics
