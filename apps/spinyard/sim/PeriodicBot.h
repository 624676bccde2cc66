#pragma once
#include <string>

#include "Bot.h"

namespace sim {

// Opens the game for `visit` seconds every `period` seconds, the first visit at the start of
// the player's life; plays greedily while there and takes the offline earnings at once (no
// video) at each return. The catalogue makes one per such bot from its table.
class PeriodicBot : public Bot {
public:
    PeriodicBot(std::string_view name, double period, double visit);
    std::string_view name() const override;
    Visit visitAfter(double lifeSeconds) const override;

private:
    std::string name_;
    double period_;
    double visit_;
};

} // namespace sim
