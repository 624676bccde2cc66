#pragma once
#include "Bot.h"

namespace sim {

// Quits and restarts every two minutes to collect the boxes that time away brings: plays
// greedily for 100 s, stays away 20 s (two boxes' worth), comes back and takes the offline
// earnings doubled.
class RestarterBot : public Bot {
public:
    static constexpr double kPeriod = 120;
    static constexpr double kVisit = 100;
    std::string_view name() const override { return "restarter"; }
    Visit visitAfter(double lifeSeconds) const override { return periodic(lifeSeconds, kPeriod, kVisit); }
};

} // namespace sim
