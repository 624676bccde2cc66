#pragma once
#include "Bot.h"

namespace sim {

// Never leaves: opens boxes at once, merges whenever it can, buys the dearest affordable row,
// and takes offline earnings at once, without a video, when they are offered.
class GreedyBot : public Bot {
public:
    std::string_view name() const override { return "greedy"; }
    Visit visitAfter(double) const override { return {}; }
};

} // namespace sim
