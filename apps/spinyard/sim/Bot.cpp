#include "Bot.h"

#include <cmath>

#include "PlayerHands.h"

namespace sim {

Visit Bot::periodic(double lifeSeconds, double period, double length) {
    const double k = std::floor(lifeSeconds / period);
    const double start = k * period;
    if (lifeSeconds < start + length) return {start, start + length};
    return {start + period, start + period + length};
}

void Bot::act(PlayerHands& hands) {
    if (hands.takeOfflineEarnings(PlayerHands::OfflineChoice::Direct)) return;
    playGreedily(hands);
}

bool Bot::playGreedily(PlayerHands& hands) {
    if (hands.closeViews()) return true;
    if (hands.openBoxes() > 0) return true;
    // A merge frees a point, and the dropper soon fills it: a purchase takes its chance first.
    if (hands.buyDearestAffordable()) return true;
    if (hands.mergeLowestPair()) return true;
    return hands.trashLowestWhenStuck();
}

} // namespace sim
