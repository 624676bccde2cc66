#pragma once
#include "Bot.h"

namespace sim {

// Opens the game once a day for ten minutes: takes what accrued, doubled, and plays greedily
// until it leaves again.
class IdleBot : public Bot {
public:
    static constexpr double kPeriod = 24 * 3600;
    static constexpr double kVisit = 10 * 60;
    std::string_view name() const override { return "idle"; }
    Visit visitAfter(double lifeSeconds) const override { return periodic(lifeSeconds, kPeriod, kVisit); }
};

} // namespace sim
