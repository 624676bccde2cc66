#pragma once
#include <limits>
#include <string>
#include <string_view>

namespace sim {

class PlayerHands;

// When a player has the game open: from `start` to `end` seconds of the player's life.
struct Visit {
    double start = 0;
    double end = std::numeric_limits<double>::infinity();
};

// One kind of player, as data: when it has the game open and what it does there. Everything it
// does goes through PlayerHands, which taps and drags on the screen as a finger would.
struct BotHabits {
    // The offline window's three buttons: at once, doubled with a video, closed unpaid.
    enum class Offline { Direct, Video, Close };
    enum class Purchase { DearestOpenRow, CheapestAndMerge };
    enum class Trash { LowestWhenStuck, Never };

    std::string name;
    // Visits of secondsIn, then secondsAway closed, from the start of the player's life; no
    // time away: the game stays open all the time.
    double secondsIn = 0;
    double secondsAway = 0;
    double dropperTapsPerSecond = 0;   // while nothing else is to do
    Offline offline = Offline::Direct;
    Purchase purchase = Purchase::DearestOpenRow;
    bool boostVideos = false;          // ads on: starts the boost with a video whenever it can
    bool freeOffers = false;           // takes the store's free offers (a video each)
    Trash trash = Trash::LowestWhenStuck;

    bool leaves() const { return secondsAway > 0; }
};

class Bot {
public:
    explicit Bot(BotHabits habits) : habits_(std::move(habits)) {}
    const BotHabits& habits() const { return habits_; }
    std::string_view name() const { return habits_.name; }
    // The first visit that ends after `lifeSeconds` (it may have begun already).
    Visit visitAfter(double lifeSeconds) const;
    // One decision while the game is open, made every `seconds` of play: the first thing its
    // habits call for that can be done (the offline window, a view to close, the boost, a free
    // offer, boxes, a purchase or a merge, the trash), else taps on the dropper.
    void act(PlayerHands& hands, double seconds);

private:
    bool buyOrMerge(PlayerHands& hands);
    BotHabits habits_;
    double tapsOwed_ = 0;
};

} // namespace sim
