#pragma once
#include "Bot.h"

namespace sim {

// Plays in short visits, ten minutes every three hours, greedily while there, and takes the
// offline earnings doubled at each return.
class CasualBot : public Bot {
public:
    static constexpr double kPeriod = 3 * 3600;
    static constexpr double kVisit = 10 * 60;
    std::string_view name() const override { return "casual"; }
    Visit visitAfter(double lifeSeconds) const override { return periodic(lifeSeconds, kPeriod, kVisit); }
};

} // namespace sim
