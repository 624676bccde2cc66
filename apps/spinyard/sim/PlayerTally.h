#pragma once
#include <cstdint>

namespace sim {

// What a player did and earned so far, as the simulator counts it. Coins are doubles: the
// sums are for tables and plots, the balance itself stays exact in the game.
struct PlayerTally {
    int64_t purchases = 0;
    int64_t videos = 0;    // rewarded videos watched, all placements
    int64_t boxes = 0;     // boxes opened
    int64_t merges = 0;
    int64_t trashes = 0;
    int64_t dropperTaps = 0;
    // Rewarded videos by what asked for them.
    int64_t videosBoost = 0, videosOffline = 0, videosFreeOffer = 0;
    // Interstitials the game asked the host for: on a dropper tap, on opening the store, others.
    int64_t adsOnPlay = 0, adsOnPause = 0, adsOther = 0;
    double stalledSeconds = 0;   // played with no free point on the board
    // Spent: purchases at their price; trashed: the spinners thrown away at their row's price.
    double coinsSpent = 0;
    double coinsTrashed = 0;
    // Earned, by source: the spinners' own output, the offline earnings, the boost's share of
    // the spinners' output, and the worth (at store price) of spinners given free.
    double fromSpinners = 0;
    double fromOffline = 0;
    double fromBoost = 0;
    double fromFreeGoods = 0;

    // Every field with its column name, in the timeline's order: the one list the timeline,
    // the summaries and the hourly table read.
    struct Count {
        const char* column;
        int64_t PlayerTally::*field;
    };
    struct Amount {
        const char* column;
        double PlayerTally::*field;
    };
    static constexpr Count kCounts[] = {
        {"purchases", &PlayerTally::purchases},
        {"videos", &PlayerTally::videos},
        {"boxes", &PlayerTally::boxes},
        {"merges", &PlayerTally::merges},
        {"trashes", &PlayerTally::trashes},
        {"dropper_taps", &PlayerTally::dropperTaps},
        {"videos_boost", &PlayerTally::videosBoost},
        {"videos_offline", &PlayerTally::videosOffline},
        {"videos_free_offer", &PlayerTally::videosFreeOffer},
        {"ads_on_play", &PlayerTally::adsOnPlay},
        {"ads_on_pause", &PlayerTally::adsOnPause},
        {"ads_other", &PlayerTally::adsOther},
    };
    static constexpr Amount kAmounts[] = {
        {"stalled_seconds", &PlayerTally::stalledSeconds},
        {"coins_spent", &PlayerTally::coinsSpent},
        {"coins_trashed", &PlayerTally::coinsTrashed},
        {"coins_spinners", &PlayerTally::fromSpinners},
        {"coins_offline", &PlayerTally::fromOffline},
        {"coins_boost", &PlayerTally::fromBoost},
        {"coins_free_goods", &PlayerTally::fromFreeGoods},
    };
};

} // namespace sim
