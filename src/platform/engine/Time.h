#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/engine/TimeScale.h"

namespace engine {

// Frame time for the whole game. Game time follows the time scale; real time does not.
class Time {
public:
    float deltaTime() const { return deltaTime_; }                 // scaled frame time, seconds
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // The scale this frame runs at: 0 while anything holds time still.
    float timeScale() const { return scale_.value(); }
    // The base scale, for tools and tests; game code holds and releases time through scale().
    void setTimeScale(float scale) { scale_.setBase(scale); }
    TimeScale& scale() { return scale_; }
    const TimeScale& scale() const { return scale_; }
    double time() const { return time_; }                          // game seconds since start
    double realTime() const { return realTime_; }                  // real seconds since start
    int64_t frameCount() const { return frameCount_; }

    // A debugger stop or a stalled window must not make the game jump: one frame counts
    // at most this long. Time away is the game's own business.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = std::max(0.001f, seconds); }

    // Starts a frame that took `realSeconds`.
    void beginFrame(float realSeconds) {
        // `!(x > 0)` also catches NaN, which would otherwise poison every clock for good.
        const float dt = realSeconds > 0 ? std::min(realSeconds, maximumDeltaTime_) : 0.0f;
        unscaledDeltaTime_ = dt;
        deltaTime_ = dt * scale_.value();
        time_ += deltaTime_;
        realTime_ += dt;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    TimeScale scale_;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0;
    double realTime_ = 0;
    int64_t frameCount_ = 0;
};

} // namespace engine
