#include <gtest/gtest.h>

#include "platform/engine/Clock.h"

namespace {

using engine::LocalDateTime;

TEST(EngineClock, ParsesOnlyRealDatesInTheOneFormat) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2026-12-23 17:05:09", true},  {"2024-02-29 00:00:00", true},  {"2000-02-29 23:59:59", true},
        {"2026-02-29 00:00:00", false}, {"1900-02-29 00:00:00", false}, {"2026-04-31 10:00:00", false},
        {"2026-13-01 10:00:00", false}, {"2026-00-10 10:00:00", false}, {"2026-01-01 24:00:00", false},
        {"2026-01-01 10:60:00", false}, {"2026-01-01 10:00:60", false}, {"2026-1-01 10:00:00", false},
        {"2026-01-01T10:00:00", false}, {"2026-01-01 10:00:0x", false}, {"", false},
        {"2026-01-01 10:00:00 ", false}, {"+026-01-01 10:00:00", false},
    };
    for (const Case& c : cases) {
        const auto parsed = LocalDateTime::parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->toString(), c.text);
        }
    }
}

TEST(EngineClock, SecondsRoundTripAcrossMonthsYearsAndTheEpoch) {
    for (const char* text : {"1970-01-01 00:00:00", "1969-12-31 23:59:59", "2024-02-29 12:34:56",
                             "2026-12-31 23:59:59", "2100-03-01 00:00:00"}) {
        const auto t = LocalDateTime::parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(LocalDateTime::fromSecondsSinceEpoch(t->secondsSinceEpoch()), *t) << text;
    }
    EXPECT_EQ(LocalDateTime::parse("1970-01-02 00:00:01")->secondsSinceEpoch(), 86401);
    EXPECT_EQ(LocalDateTime::parse("1969-12-31 23:59:59")->secondsSinceEpoch(), -1);
}

TEST(EngineClock, EveryMomentIsWrittenAsATextItReadsBack) {
    const struct {
        LocalDateTime moment;
        const char* text;
    } cases[] = {
        {{9999, 12, 31, 23, 59, 59}, "9999-12-31 23:59:59"},
        {{10000, 1, 1, 0, 0, 0}, "9999-12-31 23:59:59"},   // a clock run far ahead
        {{-5, 1, 1, 0, 0, 0}, "0000-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.moment.toString(), c.text) << c.moment.year;
        EXPECT_TRUE(LocalDateTime::parse(c.moment.toString())) << c.moment.year;
    }
}

TEST(EngineClock, SetClockRunsOnWithRealTimeAndAdvanceMovesIt) {
    engine::Clock clock;
    EXPECT_FALSE(clock.isSet());
    clock.set(*LocalDateTime::parse("2026-12-31 23:59:58"), 10.0);
    EXPECT_TRUE(clock.isSet());
    EXPECT_EQ(clock.now().toString(), "2026-12-31 23:59:58");
    clock.setEngineRealTime(11.9);
    EXPECT_EQ(clock.now().toString(), "2026-12-31 23:59:59") << "whole seconds only";
    clock.setEngineRealTime(12.0);
    EXPECT_EQ(clock.now().toString(), "2027-01-01 00:00:00");
    clock.advance(3 * 3600);
    EXPECT_EQ(clock.now().toString(), "2027-01-01 03:00:00");
    clock.set(*LocalDateTime::parse("2026-06-01 08:00:00"), 12.0);
    EXPECT_EQ(clock.now().toString(), "2026-06-01 08:00:00") << "setting again forgets earlier moves";
}

TEST(EngineClock, UnsetClockFollowsTheSystemAndAdvanceStillApplies) {
    engine::Clock clock;
    const int64_t before = clock.now().secondsSinceEpoch();
    clock.advance(86400);
    const int64_t after = clock.now().secondsSinceEpoch();
    EXPECT_GE(after - before, 86400);
    EXPECT_LE(after - before, 86400 + 5);
}

} // namespace
