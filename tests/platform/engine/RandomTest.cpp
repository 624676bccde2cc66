#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace {

TEST(EngineRandom, IntegersStayBelowTheExclusiveUpperBoundAndCoverTheRange) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 3}, Case{-5, -2}, Case{10, 11}, Case{-1, 1}}) {
        engine::Random random(42);
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; })) << c.min << ".." << c.max;
    }
}

TEST(EngineRandom, EmptyOrReversedIntegerRangeGivesItsMinimum) {
    engine::Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(EngineRandom, FloatsIncludeBothEnds) {
    EXPECT_EQ(engine::Random::unitFromDraw(0), 0.0f);
    EXPECT_EQ(engine::Random::unitFromDraw(0xFFFFFFFFu), 1.0f);
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0, 1}, Case{0.1f, 0.3f}, Case{-2.5f, 7.75f}, Case{1e-7f, 3.3f}, Case{4, -4}, Case{-9.84f, -0.99f}, Case{4.09f, -6.78f}}) {
        EXPECT_EQ(engine::Random::between(c.min, c.max, 0), c.min);
        EXPECT_EQ(engine::Random::between(c.min, c.max, 1), c.max) << c.min << ".." << c.max;
    }
    engine::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = random.range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
}

TEST(EngineRandom, SameSeedReplaysExactly) {
    engine::Random a(1234), b(1234), other(1235);
    std::array<int, 50> first{}, second{}, third{};
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i] = a.range(0, 1000);
        second[i] = b.range(0, 1000);
        third[i] = other.range(0, 1000);
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    a.setSeed(1234);
    EXPECT_EQ(a.range(0, 1000), first[0]) << "reseeding starts over";
}

} // namespace
