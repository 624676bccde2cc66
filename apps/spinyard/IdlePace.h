#pragma once

namespace app {

// The window's frame period. A player who is doing something gets the display's 60 frames a
// second; one who has left the game alone for a while (spinners turning, a window open) sees
// the same at 30, which halves what an idle window costs where every frame is drawn on the CPU.
// The first input brings the full rate back on the frame it arrives in.
class IdlePace {
public:
    static constexpr double kActivePeriod = 1.0 / 60.0;
    static constexpr double kIdlePeriod = 1.0 / 30.0;
    static constexpr double kIdleAfterSeconds = 3.0;

    // `slowsWhenIdle`: false keeps 60 frames a second (a GPU draws the frame for next to nothing).
    explicit IdlePace(bool slowsWhenIdle) : slowsWhenIdle_(slowsWhenIdle) {}

    // `now` in seconds on any steady clock; `input`: the player did something since the last call.
    void note(double now, bool input) {
        if (input || !started_) lastInput_ = now;
        started_ = true;
    }
    // Seconds from one frame to the next at `now`.
    double period(double now) const {
        return slowsWhenIdle_ && now - lastInput_ >= kIdleAfterSeconds ? kIdlePeriod : kActivePeriod;
    }

private:
    bool slowsWhenIdle_;
    bool started_ = false;
    double lastInput_ = 0;
};

} // namespace app
