#include <gtest/gtest.h>

#include "spinyard/IdlePace.h"

namespace {

// The window's frame period over a player's minute: full rate while they act and for 3 s
// after, half rate once they leave it alone, full again on the next input; a GPU window never slows.
TEST(IdlePace, HalvesTheRateThreeSecondsAfterTheLastInputAndComesBackOnTheNext) {
    struct Step {
        double at;
        bool input;
        double period;
    };
    constexpr double active = app::IdlePace::kActivePeriod, idle = app::IdlePace::kIdlePeriod;
    const Step steps[] = {
        {0.0, false, active},   // the first frame counts as input: a window opens at full rate
        {2.9, false, active},
        {3.0, false, idle},
        {40.0, false, idle},
        {40.5, true, active},   // a click
        {43.4, false, active},
        {43.6, false, idle},
    };
    app::IdlePace software(true), gpu(false);
    for (const Step& s : steps) {
        software.note(s.at, s.input);
        gpu.note(s.at, s.input);
        EXPECT_EQ(software.period(s.at), s.period) << "at " << s.at;
        EXPECT_EQ(gpu.period(s.at), active) << "at " << s.at;
    }
}

} // namespace
