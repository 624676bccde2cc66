#include <gtest/gtest.h>

#include <limits>

#include "platform/render/Viewport.h"

namespace render {
namespace {

struct LetterboxCase {
    int width, height;
    float scale, offsetX, offsetY;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsTheDesignAreaCentredAndKeepsItsAspect) {
    const LetterboxCase c = GetParam();
    const Viewport v = Viewport::fit(c.width, c.height);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);

    // The design corners land on the design area's corners, the centre in the middle.
    const Point topLeft = v.toPixel({-360, 640});
    EXPECT_FLOAT_EQ(topLeft.x, c.offsetX);
    EXPECT_FLOAT_EQ(topLeft.y, c.offsetY);
    const Point bottomRight = v.toPixel({360, -640});
    EXPECT_NEAR(bottomRight.x, c.offsetX + 720 * c.scale, 1e-3);
    EXPECT_NEAR(bottomRight.y, c.offsetY + 1280 * c.scale, 1e-3);
    const Point centre = v.toPixel({0, 0});
    EXPECT_NEAR(centre.x, c.offsetX + 360 * c.scale, 1e-3);
    EXPECT_NEAR(centre.y, c.offsetY + 640 * c.scale, 1e-3);
}

TEST_P(LetterboxTest, PixelsMapBackToTheSameDesignPoint) {
    const LetterboxCase c = GetParam();
    const Viewport v = Viewport::fit(c.width, c.height);
    for (const Point p : {Point{0, 0}, Point{-360, 640}, Point{123.5f, -456.25f}, Point{359, -639}}) {
        const Point back = v.toDesign(v.toPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(LetterboxCase{720, 1280, 1, 0, 0},        // the design size
                                           LetterboxCase{1440, 2560, 2, 0, 0},       // HiDPI
                                           LetterboxCase{1920, 1080, 0.84375f, 656, 0},  // wide: bars left and right
                                           LetterboxCase{720, 1600, 1, 0, 160},      // tall: bars above and below
                                           LetterboxCase{1001, 1280, 1, 140, 0}));   // odd bar split stays whole pixels

TEST(Viewport, ABoxBecomesItsPixelRectangle) {
    const Viewport v = Viewport::fit(1440, 2560);
    const PixelRect r = v.toPixels(Box{10, 20, 100, 50});
    EXPECT_FLOAT_EQ(r.x, (370 - 50) * 2.0f);
    EXPECT_FLOAT_EQ(r.y, (620 - 25) * 2.0f);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);
}

TEST(Viewport, PointsOnTheBarsAreOutsideTheDesign) {
    const Viewport v = Viewport::fit(1920, 1080);
    EXPECT_FALSE(v.insideDesign(v.toDesign({100, 540})));
    EXPECT_TRUE(v.insideDesign(v.toDesign({960, 540})));
}

// A HiDPI window reports the mouse in points: half the pixels of a 2x screen.
TEST(Viewport, WindowPointsMapThroughTheWindowSizeToDesign) {
    struct Case {
        int outputWidth, outputHeight, windowWidth, windowHeight;
        Point window, design;
    };
    const Case cases[] = {
        {1440, 2560, 720, 1280, {360, 640}, {0, 0}},
        {1440, 2560, 720, 1280, {0, 0}, {-360, 640}},
        {1440, 2560, 720, 1280, {720, 1280}, {360, -640}},
        {1920, 1080, 960, 540, {479.875f, 270}, {0, 0}},  // the design area starts at whole pixel 656
        {1920, 1080, 960, 540, {328, 0}, {-360, 640}},  // the left bar ends at pixel 656
        {720, 1280, 720, 1280, {10, 20}, {-350, 620}},              // points are pixels
    };
    for (const Case& c : cases) {
        const Viewport v = Viewport::fit(c.outputWidth, c.outputHeight);
        const Point p = v.windowToDesign(c.window, c.windowWidth, c.windowHeight);
        EXPECT_NEAR(p.x, c.design.x, 1e-3) << c.outputWidth << "x" << c.outputHeight << " at " << c.window.x;
        EXPECT_NEAR(p.y, c.design.y, 1e-3) << c.outputWidth << "x" << c.outputHeight << " at " << c.window.y;
    }
}

TEST(Viewport, AnEmptyOutputHasNoScaleAndMapsToTheCentre) {
    const Viewport v = Viewport::fit(0, 0);
    EXPECT_EQ(v.scale, 0);
    const Point p = v.toDesign({10, 10});
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

} // namespace
} // namespace render

namespace render {
namespace {

// A phone's notch and home bar: the design area fits between them, and nonsense insets count
// as none.
TEST(ViewportInsets, TheDesignAreaFitsInsideTheInsets) {
    struct Case {
        const char* what;
        Insets insets;
        float scale, offsetX, offsetY;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 780 x 1688 (390 x 844 at 2x): 1.0833 to a unit without insets.
    for (const Case& c : {Case{"none", {}, 780.0f / 720, 0, 150},
                          Case{"notch and home bar", {94, 0, 68, 0}, 780.0f / 720, 0, 163},
                          Case{"sideways notch", {0, 94, 0, 94}, (780.0f - 188) / 720, 94, 317},
                          Case{"nonsense", {-20, nan, 0, -1}, 780.0f / 720, 0, 150}}) {
        SCOPED_TRACE(c.what);
        const Viewport v = Viewport::fit(780, 1688, c.insets);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);
    }
}

} // namespace
} // namespace render
