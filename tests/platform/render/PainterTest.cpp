#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include "platform/core/DrawList.h"

#include <cmath>
#include <numbers>

namespace render {
namespace {

const Color kWhite{1, 1, 1, 1};

double alphaSum(const Image& image) {
    double sum = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i] / 255.0;
    return sum;
}

int alphaAt(const Image& image, int x, int y) { return image.pixel(x, y)[3]; }

// The draw list and the painter share one colour type: a default colour is opaque white for
// both, and only a default paint (no colour given) paints nothing.
TEST(PainterTest, OneColourTypeForDrawingAndPainting) {
    EXPECT_EQ(Color{}, kWhite);
    EXPECT_EQ(DrawCommand{}.color, kWhite);
    Image image(4, 4);
    Painter painter(image, 1);
    painter.fillRoundedRect(0, 0, 4, 4, 0, Paint{});
    EXPECT_EQ(alphaSum(image), 0);
    painter.fillRoundedRect(0, 0, 4, 4, 0, Color{});
    EXPECT_EQ(image.pixel(1, 1)[0], 255);
    EXPECT_EQ(alphaAt(image, 1, 1), 255);
}

TEST(PainterTest, EdgePixelsGetPartialCoverage) {
    Image image(4, 1);
    Painter painter(image, 1);
    painter.fillRoundedRect(0, 0, 2.5f, 1, 0, kWhite);
    EXPECT_EQ(alphaAt(image, 0, 0), 255);
    EXPECT_EQ(alphaAt(image, 1, 0), 255);
    EXPECT_NEAR(alphaAt(image, 2, 0), 128, 1);
    EXPECT_EQ(alphaAt(image, 3, 0), 0);
}

TEST(PainterTest, ShapesCoverTheirAreaAtEveryScale) {
    struct Case {
        const char* what;
        float scale;
        Path path;
        double area;  // in design units
    };
    const float pi = std::numbers::pi_v<float>;
    std::vector<Case> cases;
    cases.push_back({"circle", 1, Path().addCircle({20, 20}, 15), pi * 15 * 15});
    cases.push_back({"circle at scale 2", 2, Path().addCircle({20, 20}, 15), pi * 15 * 15});
    cases.push_back({"concave L", 1, Path().addPolygon({{2, 2}, {30, 2}, {30, 10}, {10, 10}, {10, 30}, {2, 30}}),
                     28.0 * 8 + 8.0 * 20});
    cases.push_back({"ring cut by a reversed contour", 1,
                     Path().addCircle({20, 20}, 15).addCircle({20, 20}, 8).reverseLast(), pi * (15 * 15 - 8 * 8)});
    cases.push_back({"shape half outside the picture", 1, Path().addRoundedRect(-10, 5, 30, 10, 0), 20.0 * 10});
    for (const Case& c : cases) {
        const int side = static_cast<int>(40 * c.scale);
        Image image(side, side);
        Painter painter(image, c.scale);
        painter.fill(c.path, kWhite);
        EXPECT_NEAR(alphaSum(image) / (c.scale * c.scale), c.area, c.area * 0.005 + 0.5) << c.what;
    }
}

TEST(PainterTest, CircleEdgeIsSmooth) {
    Image image(40, 40);
    Painter painter(image, 1);
    painter.fillCircle({20, 20}, 15.3f, kWhite);
    // Along the horizontal through the centre the rim pixel is partly covered.
    EXPECT_EQ(alphaAt(image, 20, 20), 255);
    const int rim = alphaAt(image, 35, 20);
    EXPECT_GT(rim, 40);
    EXPECT_LT(rim, 120);
    EXPECT_EQ(alphaAt(image, 37, 20), 0);
}

TEST(PainterTest, GradientsReachTheirEndColours) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Image image(100, 1);
    Painter painter(image, 1);
    painter.fillRoundedRect(0, 0, 100, 1, 0, Paint::linear({0.5f, 0}, {99.5f, 0}, red, blue));
    EXPECT_EQ(image.pixel(0, 0)[0], 255);
    EXPECT_EQ(image.pixel(0, 0)[2], 0);
    EXPECT_EQ(image.pixel(99, 0)[0], 0);
    EXPECT_EQ(image.pixel(99, 0)[2], 255);
    EXPECT_NEAR(image.pixel(50, 0)[0], 125, 3);

    Image disc(41, 41);
    Painter radial(disc, 1);
    radial.fillCircle({20.5f, 20.5f}, 20, Paint::radial({20.5f, 20.5f}, 20, red, blue));
    EXPECT_EQ(disc.pixel(20, 20)[0], 255);
    EXPECT_GT(disc.pixel(20, 1)[2], 240);
}

TEST(PainterTest, FadeToTransparentKeepsItsColour) {
    // Mixing premultiplied: half way to transparent white is still white, only fainter.
    const Color mid = mix({1, 1, 1, 1}, {0, 0, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 1);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

TEST(PainterTest, OverCompositingOfStraightColours) {
    struct Case {
        Color below, above;
        int r, g, b, a;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, 128, 0, 128, 255},    // half red over opaque blue
        {{0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, 170, 0, 85, 191},  // half over half: alpha 0.75, red weighs 2:1
        {{0, 0, 0, 0}, {0, 1, 0, 0.25f}, 0, 255, 0, 64},      // over nothing keeps the colour
        {{1, 1, 1, 1}, {0, 0, 0, 0}, 255, 255, 255, 255},     // transparent paint changes nothing
    };
    for (const Case& c : cases) {
        Image image(2, 2);
        Painter painter(image, 1);
        painter.fillRoundedRect(0, 0, 2, 2, 0, c.below);
        painter.fillRoundedRect(0, 0, 2, 2, 0, c.above);
        const uint8_t* p = image.pixel(1, 1);
        EXPECT_NEAR(p[0], c.r, 1);
        EXPECT_NEAR(p[1], c.g, 1);
        EXPECT_NEAR(p[2], c.b, 1);
        EXPECT_NEAR(p[3], c.a, 1);
    }
}

TEST(PainterTest, StrokedLineHasItsWidthAndRoundEnds) {
    Image image(40, 20);
    Painter painter(image, 1);
    painter.line({10, 10}, {30, 10}, 4, kWhite);
    EXPECT_NEAR(alphaSum(image), 20 * 4 + std::numbers::pi * 4, 3);
    EXPECT_EQ(alphaAt(image, 20, 9), 255);
    EXPECT_EQ(alphaAt(image, 20, 13), 0);
}

TEST(PainterTest, TransformMovesAndTurnsShapes) {
    Image image(40, 40);
    Painter painter(image, 1);
    painter.translate(20, 20);
    painter.rotate(std::numbers::pi_v<float> / 2);
    painter.fillRoundedRect(5, -1, 10, 2, 0, kWhite);  // along +x, turned to point down
    EXPECT_EQ(alphaAt(image, 20, 30), 255);
    EXPECT_EQ(alphaAt(image, 30, 20), 0);
}

TEST(PainterTest, ShadowIsSoftAndKeepsItsWeight) {
    Image image(60, 60);
    Painter painter(image, 1);
    Path square;
    square.addRoundedRect(20, 20, 20, 20, 0);
    painter.shadow(square, {0, 0, 0, 1}, 9, {0, 4});
    EXPECT_NEAR(alphaSum(image), 400, 12);
    EXPECT_GT(alphaAt(image, 30, 45), 0);   // spreads below the square
    EXPECT_LT(alphaAt(image, 30, 45), 200);
    EXPECT_GT(alphaAt(image, 30, 33), 240);  // solid in the middle
}

TEST(PainterTest, ClipLimitsLaterPainting) {
    Image image(20, 20);
    Painter painter(image, 1);
    painter.clipTo(Path().addRoundedRect(0, 0, 10, 20, 0));
    painter.fillRoundedRect(0, 0, 20, 20, 0, kWhite);
    EXPECT_EQ(alphaAt(image, 5, 5), 255);
    EXPECT_EQ(alphaAt(image, 15, 5), 0);
    painter.clearClip();
    painter.fillRoundedRect(0, 0, 20, 20, 0, kWhite);
    EXPECT_EQ(alphaAt(image, 15, 5), 255);
}

} // namespace
} // namespace render
