#include "platform/analytics/UsageReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace analytics {

std::string UsageReport::toJson() const {
    // Milliseconds are enough, and keep the lines short and stable.
    const double rounded = std::round(realTime * 1000.0) / 1000.0;
    return nlohmann::json{{"event", event}, {"t", rounded}, {"time", localTime}, {"scene", scene}}.dump();
}

} // namespace analytics
