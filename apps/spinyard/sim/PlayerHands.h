#pragma once
#include <cstdint>
#include <vector>

#include "Bot.h"
#include "PlayerTally.h"
#include "spinyard/PointerDriver.h"

class GameCtrl;
class GoodsItem;
class PointItem;
class SpinnerItem;

namespace engine {
class Engine;
class SceneObject;
}
namespace app {
class GameSession;
}

namespace sim {


// What a bot can do in a running game, each through taps and drags on the screen as a
// player's finger would, reading only what the screen shows. Rewarded videos the game asks
// the host for are watched to the end at once: the host answers with the reward. What it does
// and what the game asks of the host are counted in the player's tally.
class PlayerHands {
public:
    enum class Pick { Dearest, Cheapest };

    PlayerHands(app::GameSession& session, PlayerTally& tally, float frameSeconds);

    GameCtrl* game() const;
    // The offline-earnings window, when it is open: taken at once (no video), doubled with the
    // video, or closed unpaid.
    bool takeOfflineEarnings(BotHabits::Offline choice);
    // Closes a view that greets a new level or says sorry, or confirms a shell panel over the
    // game (a health tip, the pause panel) once its button takes a tap. True when it tapped.
    bool closeViews();
    // Taps every box on the board; returns how many it opened.
    int openBoxes();
    // Drags a spinner onto another of its level, the lowest such level first.
    bool mergeLowestPair();
    // A full board without a pair stands still: the lowest spinner goes to the trash.
    bool trashLowestWhenStuck();
    // Buys the dearest (or cheapest) store row the balance covers, when the board has room for its box.
    bool buyAffordable(Pick pick);
    // Starts the earnings boost with its video, when it is not running.
    bool watchBoostVideo();
    // Takes a free store offer with its video, when one is out and the board has room.
    bool takeFreeOffer();
    // One tap on the dropper, which hurries its fill.
    bool tapDropper();
    // Counts what the game asked the host for since the last look, and plays every video it
    // asked for to the reward.
    void settleHostCalls();

private:
    engine::Engine& engine() const;
    void tap(const engine::SceneObject& object);
    bool openStore();
    void closeStore();
    // Scrolls the store's list until the row is in its window.
    bool bringIntoView(const GoodsItem& row);
    bool boardHasRoom() const;
    bool confirmShellPanel();
    // The store's price of a spinner level now; 0 for a level no row sells.
    double rowPriceOf(int level) const;
    // The spinners on shown points, lowest level first (board order among equals).
    void collectSpinners();

    app::GameSession& session_;
    PlayerTally& tally_;
    float frameSeconds_;   // the length of every frame it runs, a video's as well as the pointer's
    app::PointerDriver pointer_;
    std::vector<SpinnerItem*> spinners_;
    // Where a video the game asks for now was offered; counted when it plays.
    int64_t PlayerTally::*videoPlacement_ = nullptr;
};

} // namespace sim
