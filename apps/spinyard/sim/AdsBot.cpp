#include "AdsBot.h"

#include "PlayerHands.h"

namespace sim {

void AdsBot::act(PlayerHands& hands) {
    if (hands.takeOfflineEarnings(PlayerHands::OfflineChoice::Video)) return;
    if (hands.closeViews()) return;
    if (hands.watchBoostVideo()) return;
    if (hands.takeFreeOffer()) return;
    playGreedily(hands);
}

} // namespace sim
