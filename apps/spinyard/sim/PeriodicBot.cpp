#include "PeriodicBot.h"

namespace sim {

PeriodicBot::PeriodicBot(std::string_view name, double period, double visit) : name_(name), period_(period), visit_(visit) {}

std::string_view PeriodicBot::name() const { return name_; }

Visit PeriodicBot::visitAfter(double lifeSeconds) const { return periodic(lifeSeconds, period_, visit_); }

} // namespace sim
