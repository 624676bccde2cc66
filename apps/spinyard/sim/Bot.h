#pragma once
#include <limits>
#include <string_view>

namespace sim {

class PlayerHands;

// When a player has the game open: from `start` to `end` seconds of the player's life.
struct Visit {
    double start = 0;
    double end = std::numeric_limits<double>::infinity();
};

// One kind of player. It decides only what a player decides: when to open the game, and what
// to touch while it is open. Everything it does goes through PlayerHands, which taps and drags
// on the screen as a finger would.
class Bot {
public:
    virtual ~Bot() = default;
    virtual std::string_view name() const = 0;
    // The first visit that ends after `lifeSeconds` (it may have begun already).
    virtual Visit visitAfter(double lifeSeconds) const = 0;
    // One decision while the game is open, made about twice a second of play. Unless a bot
    // says otherwise: take the offline earnings at once (no video), then play greedily.
    virtual void act(PlayerHands& hands);

protected:
    // Visits of `length` seconds every `period` seconds, the first at the start of the player's life.
    static Visit periodic(double lifeSeconds, double period, double length);
    // What a greedy player does with a free moment: closes what greets it, opens boxes at once,
    // buys the dearest row it can afford while the board has room, and otherwise merges
    // whenever it can; a full board without a pair loses its lowest spinner to the trash.
    // True when it did something.
    static bool playGreedily(PlayerHands& hands);
};

} // namespace sim
