#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "PlayerRecord.h"
#include "game/Balance.h"
#include "platform/engine/Clock.h"
#include "platform/settings/MemorySettings.h"

namespace audio {
class SoundLibrary;
}
namespace app {
class GameSession;
}

namespace sim {

class Bot;
class PlayerHands;

// One simulated player's life: the bot opens and closes the real game scene headless on its
// own engine and memory store, frames run at 1/60 s while the game is open, the wall clock
// jumps over the time away, and every minute of the life is written down.
class SimPlayer {
public:
    struct Setup {
        int player = 0;
        uint64_t seed = 1;
        double hours = 1;
        std::shared_ptr<const Balance> balance;   // none: the game reads its own
        // Counts the frames played, the work of a run, for a progress display; may be null.
        std::atomic<int64_t>* framesDone = nullptr;
        std::optional<std::filesystem::path> contentFolder;
        // The sounds of the run, shared by every player.
        audio::SoundLibrary* sounds = nullptr;
    };
    static constexpr float kFrameSeconds = 1.0f / 60;
    // Frames between two decisions of the bot.
    static constexpr int kFramesPerDecision = 30;

    SimPlayer(Setup setup, std::unique_ptr<Bot> bot);
    ~SimPlayer();
    SimPlayer(const SimPlayer&) = delete;
    SimPlayer& operator=(const SimPlayer&) = delete;

    PlayerRecord run();

private:
    void playVisit(double until);
    // Rows for every whole minute up to `lifeSeconds`, from what the game shows (or showed last).
    void recordUpTo(double lifeSeconds);
    void readGame();
    double lifeSeconds() const;
    static engine::LocalDateTime lifeStart();

    Setup setup_;
    std::unique_ptr<Bot> bot_;
    settings::MemorySettings store_;
    std::unique_ptr<app::GameSession> session_;
    double sessionStart_ = 0;   // life seconds when the open session began
    double closedAt_ = 0;        // life seconds while the game is closed
    TimelineRow shown_;          // the game's state as last read
    PlayerRecord record_;
    PlayerTally tally_;
};

} // namespace sim
