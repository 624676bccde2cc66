#include <gtest/gtest.h>

#include "platform/render/DirtyAreas.h"

namespace render {
namespace {

constexpr int kMargin = DirtyAreas::kMargin;

TEST(DirtyAreas, OverlappingBoxesMergeAndSeparateOnesStaySeparate) {
    DirtyAreas areas;
    areas.clear(1000, 1000);
    areas.add({100, 100, 50, 50});
    areas.add({500, 500, 50, 50});   // apart: its own box
    ASSERT_EQ(areas.boxes().size(), 2u);
    areas.add({140, 140, 380, 380});   // reaches both: all three become one
    ASSERT_EQ(areas.boxes().size(), 1u);
    const PixelBox all = areas.boxes()[0];
    EXPECT_EQ(all.x, 100 - kMargin);
    EXPECT_EQ(all.y, 100 - kMargin);
    EXPECT_EQ(all.x + all.width, 550 + kMargin);
    EXPECT_EQ(all.y + all.height, 550 + kMargin);
}

TEST(DirtyAreas, BoxesAreCutToTheOutputAndEmptyOnesAddNothing) {
    DirtyAreas areas;
    areas.clear(200, 100);
    areas.add({});
    areas.add({300, 300, 10, 10});
    EXPECT_TRUE(areas.boxes().empty());
    areas.add({-50, 90, 100, 100});
    ASSERT_EQ(areas.boxes().size(), 1u);
    const PixelBox cut = areas.boxes()[0];
    EXPECT_EQ(cut.x, 0);
    EXPECT_EQ(cut.y, 90 - kMargin);
    EXPECT_EQ(cut.x + cut.width, 50 + kMargin);
    EXPECT_EQ(cut.y + cut.height, 100);
    EXPECT_NEAR(areas.share(), (52.0 * 12) / (200 * 100), 1e-9);
}

TEST(DirtyAreas, TooManyBoxesBecomeOneAroundThemAll) {
    DirtyAreas areas;
    areas.clear(10000, 100);
    for (int i = 0; i <= static_cast<int>(DirtyAreas::kMostBoxes); ++i) areas.add({i * 100, 10, 10, 10});
    ASSERT_EQ(areas.boxes().size(), 1u);
    EXPECT_EQ(areas.boxes()[0].x, 0);
    EXPECT_EQ(areas.boxes()[0].x + areas.boxes()[0].width, static_cast<int>(DirtyAreas::kMostBoxes) * 100 + 10 + kMargin);
}

} // namespace
} // namespace render
