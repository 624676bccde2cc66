#include <gtest/gtest.h>

#include "platform/render/DirtyAreas.h"

namespace render {
namespace {

constexpr int kMargin = DirtyAreas::kMargin;

// Boxes merge only where one box paints fewer pixels than two.
TEST(DirtyAreas, OverlappingBoxesMergeOnlyWhereThatPaintsFewerPixels) {
    struct Case {
        const char* what;
        PixelBox first, second;
        std::size_t boxes;
    };
    for (const Case& c : {Case{"one inside the other", {100, 100, 200, 200}, {150, 150, 20, 20}, 1},
                          Case{"a thing that moved a little", {100, 100, 100, 100}, {104, 102, 100, 100}, 1},
                          Case{"apart", {100, 100, 50, 50}, {500, 500, 50, 50}, 2},
                          Case{"corners overlapping", {100, 100, 100, 100}, {180, 180, 100, 100}, 2}}) {
        SCOPED_TRACE(c.what);
        DirtyAreas areas;
        areas.clear(1000, 1000);
        areas.add(c.first);
        areas.add(c.second);
        EXPECT_EQ(areas.boxes().size(), c.boxes);
    }
    // A merge that grows a box can make it worth merging with one it did not reach before.
    DirtyAreas areas;
    areas.clear(1000, 1000);
    areas.add({100, 100, 100, 100});
    areas.add({100, 210, 100, 100});   // just apart
    areas.add({100, 150, 100, 120});   // overlaps both: all three become one
    ASSERT_EQ(areas.boxes().size(), 1u);
    const PixelBox all = areas.boxes()[0];
    EXPECT_EQ(all.y, 100 - kMargin);
    EXPECT_EQ(all.y + all.height, 310 + kMargin);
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
