#include "Bot.h"

#include <cmath>

#include "PlayerHands.h"

namespace sim {

Visit Bot::visitAfter(double lifeSeconds) const {
    if (!habits_.leaves()) return {};
    const double period = habits_.secondsIn + habits_.secondsAway;
    const double start = std::floor(lifeSeconds / period) * period;
    if (lifeSeconds < start + habits_.secondsIn) return {start, start + habits_.secondsIn};
    return {start + period, start + period + habits_.secondsIn};
}

bool Bot::buyOrMerge(PlayerHands& hands) {
    if (habits_.purchase == BotHabits::Purchase::CheapestAndMerge)
        return hands.mergeLowestPair() || hands.buyAffordable(PlayerHands::Pick::Cheapest);
    // A merge frees a point, and the dropper soon fills it: a purchase takes its chance first.
    return hands.buyAffordable(PlayerHands::Pick::Dearest) || hands.mergeLowestPair();
}

void Bot::act(PlayerHands& hands, double seconds) {
    if (hands.takeOfflineEarnings(habits_.offline)) return;
    if (hands.closeViews()) return;
    if (habits_.boostVideos && hands.watchBoostVideo()) return;
    if (habits_.freeOffers && hands.takeFreeOffer()) return;
    if (hands.openBoxes() > 0) return;
    if (buyOrMerge(hands)) return;
    if (habits_.trash == BotHabits::Trash::LowestWhenStuck && hands.trashLowestWhenStuck()) return;
    // A free moment: the finger hurries the dropper.
    tapsOwed_ += habits_.dropperTapsPerSecond * seconds;
    for (; tapsOwed_ >= 1; tapsOwed_ -= 1) hands.tapDropper();
}

} // namespace sim
