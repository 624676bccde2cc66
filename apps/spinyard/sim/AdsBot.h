#pragma once
#include "Bot.h"

namespace sim {

// Never leaves and watches every rewarded video offered: the earnings boost whenever it is
// not running, each free store offer, and the offline earnings' video. Otherwise greedy.
class AdsBot : public Bot {
public:
    std::string_view name() const override { return "ads"; }
    Visit visitAfter(double) const override { return {}; }
    void act(PlayerHands& hands) override;
};

} // namespace sim
