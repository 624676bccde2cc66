#pragma once
#include <string>

namespace analytics {

// One moment of the app's life the publisher counts: "start", "pause", "resume" or "quit",
// with the run's real time, the local wall clock and the scene shown.
struct UsageReport {
    std::string event;
    double realTime = 0;
    std::string localTime;
    std::string scene;

    // One line of JSON, without its line end.
    std::string toJson() const;
};

} // namespace analytics
