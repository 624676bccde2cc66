#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// Frame time for the whole game. Game time follows the time scale; real time does not.
class Time {
public:
    float deltaTime() const { return deltaTime_; }                 // scaled frame time, seconds
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }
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
        deltaTime_ = dt * timeScale_;
        time_ += deltaTime_;
        realTime_ += dt;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0;
    double realTime_ = 0;
    int64_t frameCount_ = 0;
};

} // namespace engine
