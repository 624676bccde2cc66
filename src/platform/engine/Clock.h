#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time, to the second.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // "YYYY-MM-DD HH:MM:SS"; a moment past year 9999 (or before year 0) is written as the last
    // (first) one the text can hold.
    std::string toString() const;
    static std::optional<LocalDateTime> parse(std::string_view text);
    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar.
    int64_t secondsSinceEpoch() const;
    static LocalDateTime fromSecondsSinceEpoch(int64_t seconds);
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The local wall clock. Tests and scripts can set it; once set it runs on from that
// moment with the engine's real time, as a real clock would.
class Clock {
public:
    LocalDateTime now() const;
    // The machine's local time, whatever the clock was set to.
    static LocalDateTime machineNow();
    void set(LocalDateTime at, double engineRealTime);
    // Set from the engine's present moment on.
    void set(LocalDateTime at) { set(at, engineRealTime_); }
    void advance(int64_t seconds);
    bool isSet() const { return base_.has_value(); }
    // Called by the engine every frame with its real time since start.
    void setEngineRealTime(double seconds) { engineRealTime_ = seconds; }

private:
    std::optional<int64_t> base_;   // seconds since epoch when set
    double setAtRealTime_ = 0;
    double engineRealTime_ = 0;
    int64_t offset_ = 0;            // moves from advance() on the system clock
};

} // namespace engine
