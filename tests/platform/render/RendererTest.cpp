#include "platform/render/RenderFixture.h"

#include <algorithm>

namespace render::testing {
namespace {

TEST_F(RenderTest, AShotIsTheDesignSizeAndShowsQuadsSpritesAndTheBackground) {
    list.addQuad({-200, 300, 100, 100}, kRed);
    list.addSprite(white, {100, 0, 80, 80}, Color{0, 1, 0, 1});  // tinted green
    list.addSprite(white, {100, -200, 80, 80}, Color{1, 1, 1, 0.5f});
    const Image image = shot(list);
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 1280);
    EXPECT_EQ(at(image, -200, 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, -200, 360), kBackground);  // just above the quad
    EXPECT_EQ(at(image, 100, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(image, 138, 0), (Rgb{0, 255, 0}));  // the last pixel inside is a soft edge
    EXPECT_EQ(at(image, 145, 0), kBackground);
    const Rgb half = at(image, 100, -200);  // half-transparent white over the background
    EXPECT_NEAR(half[0], (255 + 26) / 2, 2);
    EXPECT_EQ(image.pixel(0, 0)[3], 255);  // shots are opaque
}

TEST_F(RenderTest, LaterCommandsDrawOverEarlierOnes) {
    list.addQuad({0, 0, 100, 100}, kRed);
    list.addQuad({0, 0, 50, 50}, Color{0, 0, 1, 1});
    const Image image = shot(list);
    EXPECT_EQ(at(image, 0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(image, 40, 0), (Rgb{255, 0, 0}));
}

TEST_F(RenderTest, FillDrawsTheShareFromTheLeftForSpritesAndQuads) {
    list.addQuad({0, 300, 200, 40}, kRed, 0, 0.25f);
    list.addSprite(halves, {0, 0, 200, 40}, kWhite, 0, 0.75f);
    const Image image = shot(list);
    EXPECT_EQ(at(image, -90, 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, -55, 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, -45, 300), kBackground);
    // The picture is cut, not squeezed: its red half and a part of its blue half remain.
    EXPECT_EQ(at(image, -50, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, 40, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(image, 60, 0), kBackground);
}

TEST_F(RenderTest, ABorderedSpriteKeepsItsCornersWhenStretched) {
    list.addSprite(framed, {0, 0, 300, 100}, kWhite);
    const Image image = shot(list);
    EXPECT_EQ(at(image, -145, 45), (Rgb{0, 255, 0}));  // corner
    EXPECT_EQ(at(image, -145, 0), (Rgb{0, 255, 0}));   // left edge, still 10 wide
    EXPECT_EQ(at(image, -135, 0), (Rgb{0, 0, 255}));   // stretched middle starts after it
    EXPECT_EQ(at(image, 0, 45), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(image, 0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(image, 135, 0), (Rgb{0, 0, 255}));
}

// Lower than its two borders (10 + 10 > 16): the picture scales as one piece up and down, so
// its middle still shows and no seam runs where two squeezed borders would meet.
TEST_F(RenderTest, ABorderedSpriteLowerThanItsBordersScalesAsOnePieceAcross) {
    list.addSprite(framed, {0, 0, 300, 16}, kWhite);
    const Image image = shot(list);
    EXPECT_EQ(at(image, 0, 0), (Rgb{0, 0, 255}));     // the middle, not two borders
    EXPECT_EQ(at(image, 0, 6), (Rgb{0, 255, 0}));     // the top border, scaled with the rest
    EXPECT_EQ(at(image, -145, 0), (Rgb{0, 255, 0}));  // across it is still nine-sliced
    EXPECT_EQ(at(image, -135, 0), (Rgb{0, 0, 255}));
}

// Windows of 450 x 800 and 405 x 720 draw at 0.625 and 0.5625 pixels a unit: a sliced
// picture's pieces must still meet without a line of background between them, wherever the
// box falls on the pixels.
TEST_F(RenderTest, SlicedPiecesMeetWithoutASeamAtAFractionalScale) {
    for (const int width : {450, 405})
    for (const float x : {0.0f, 0.3f, 0.7f, 1.1f, 1.5f}) {
        SCOPED_TRACE(::testing::Message() << width << " wide, box at " << x);
        Snapshot small{fonts, sprites, width, width * 16 / 9};
        DrawList pieces;
        pieces.addSprite(framed, {x, x, 301, 97}, kWhite);
        const std::optional<Image> image = small.render(pieces);
        ASSERT_TRUE(image);
        // Inside the box, well clear of its edges, nothing of the background shows.
        const int cx = width / 2, cy = width * 16 / 9 / 2;
        int background = 0;
        for (int py = cy - 20; py <= cy + 20; ++py)
            for (int px = cx - 80; px <= cx + 80; ++px) {
                const uint8_t* p = image->pixel(px, py);
                background += std::abs(p[0] - kBackground[0]) + std::abs(p[1] - kBackground[1]) +
                                      std::abs(p[2] - kBackground[2]) < 30;
            }
        EXPECT_EQ(background, 0);
    }
}

TEST_F(RenderTest, RotationTurnsCounterClockwiseAboutTheCentre) {
    list.addQuad({-200, 0, 200, 20}, kRed, 90);
    list.addSprite(halves, {200, 0, 200, 20}, kWhite, 90);
    const Image image = shot(list);
    EXPECT_EQ(at(image, -200, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, -280, 0), kBackground);
    // The sprite's left (red) half now points down.
    EXPECT_EQ(at(image, 200, -60), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(image, 200, 60), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(image, 260, 0), kBackground);
}

TEST_F(RenderTest, NestedClipsIntersectAndPopBackToTheOuterOne) {
    list.pushClip({0, 0, 200, 200});
    list.pushClip({100, 0, 200, 100});  // overlaps the outer clip's right half only
    list.addQuad({0, 0, 600, 600}, kRed);
    list.popClip();
    list.addQuad({0, 0, 600, 600}, Color{0, 0, 1, 0.5f});
    list.popClip();
    list.addQuad({-300, 500, 20, 20}, kWhite);
    const Image image = shot(list);
    const Rgb purple = at(image, 50, 0);       // in both clips: red, then half blue
    EXPECT_GT(purple[0], 100);
    EXPECT_GT(purple[2], 100);
    const Rgb outerOnly = at(image, -50, 0);   // only the blue of the outer clip
    EXPECT_LT(outerOnly[0], 40);
    EXPECT_GT(outerOnly[2], 100);
    EXPECT_EQ(at(image, 150, 0), kBackground);  // inner clip reaches here, outer does not
    EXPECT_EQ(at(image, 0, 150), kBackground);
    EXPECT_EQ(at(image, -300, 500), (Rgb{255, 255, 255}));  // after the last pop nothing is clipped
}

TEST_F(RenderTest, AnEmptyClipHidesEverythingAndUnbalancedClipsAreReportedOnce) {
    LogLines log;
    list.pushClip({-300, 0, 50, 50});
    list.pushClip({300, 0, 50, 50});  // no overlap
    list.addQuad({0, 0, 720, 1280}, kRed);
    list.popClip();
    list.popClip();
    list.popClip();  // one too many
    list.pushClip({0, 0, 10, 10});  // never popped
    const Image image = shot(list);
    EXPECT_EQ(pixelsNear(image, {0, 0, 720, 1280}, {255, 0, 0}), 0);
    EXPECT_EQ(at(image, 0, 0), kBackground);
    shot(list);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("clip"), std::string::npos);
    // The next frame starts unclipped again.
    list.clear();
    list.addQuad({0, 0, 720, 1280}, kRed);
    EXPECT_EQ(at(shot(list), 300, 600), (Rgb{255, 0, 0}));
}

TEST_F(RenderTest, BadSpriteIdsAreReportedOnceAndSkipped) {
    LogLines log;
    list.addSprite(999, {0, 0, 100, 100}, kWhite);
    list.addSprite(-1, {0, 0, 100, 100}, kWhite);
    list.addQuad({200, 0, 10, 10}, kRed);
    Image image = shot(list);
    image = shot(list);
    EXPECT_EQ(at(image, 0, 0), kBackground);
    EXPECT_EQ(at(image, 200, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(log.lines.size(), 2u);  // one per id, not one per frame
}

TEST_F(RenderTest, AWiderOutputIsLetterboxedWithDarkBars) {
    Snapshot wide(fonts, sprites, 1920, 1080);
    list.addQuad({0, 0, 720, 1280}, kRed);
    list.addSprite(white, {-360 + 20, 640 - 20, 40, 40}, Color{0, 1, 0, 1});
    std::optional<Image> image = wide.render(list);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1920);
    const Viewport v = wide.renderer()->viewport();
    EXPECT_FLOAT_EQ(v.scale, 0.84375f);
    const auto colour = [&](int x, int y) {
        const uint8_t* p = image->pixel(x, y);
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(colour(100, 540), (Rgb{8, 8, 10}));
    EXPECT_EQ(colour(1800, 540), (Rgb{8, 8, 10}));
    EXPECT_EQ(colour(960, 540), (Rgb{255, 0, 0}));
    const Point corner = v.toPixel({-360 + 5, 640 - 5});  // inside the green sprite
    EXPECT_EQ(colour(static_cast<int>(corner.x), static_cast<int>(corner.y)), (Rgb{0, 255, 0}));
    // Nothing spills onto the bars, even a quad larger than the design.
    list.addQuad({0, 0, 5000, 5000}, kWhite);
    image = wide.render(list);
    ASSERT_TRUE(image);
    EXPECT_EQ(colour(100, 540), (Rgb{8, 8, 10}));
    EXPECT_EQ(colour(1800, 540), (Rgb{8, 8, 10}));
    EXPECT_EQ(colour(960, 540), (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, HiDpiOutputsPaintPicturesAtTheirPixelScale) {
    Snapshot sharp(fonts, sprites, 1440, 2560);
    std::vector<float> scales;
    sprites.add({"probe", 10, 10, 0, [&scales](Image& image, float scale) {
                     scales.push_back(scale);
                     paintSolid(image, {255, 255, 255});
                 }});
    list.addSprite(sprites.find("probe"), {0, 0, 10, 10}, kWhite);
    ASSERT_TRUE(sharp.render(list));
    ASSERT_TRUE(sharp.render(list));
    EXPECT_EQ(scales, std::vector<float>{2.0f});  // painted once, at two pixels a unit
}

TEST_F(RenderTest, ASteadyFrameMakesNoNewTextures) {
    list.addSprite(white, {0, 0, 40, 40}, kWhite);
    list.addText("金币 123", {0, 200, 400, 80}, 40, kWhite);
    list.addText("满了", {0, -200, 400, 80}, 40, kWhite, TextAlign::Left, true, true, true);
    shot(list);
    const SdlRenderer::Stats first = snapshot.renderer()->stats();
    EXPECT_EQ(first.spriteTextures, 1u);
    EXPECT_EQ(first.textTextures, 2u);
    // Colours and places change from frame to frame without new textures.
    list.clear();
    list.addSprite(white, {10, 0, 60, 40}, kRed);
    list.addText("金币 123", {0, 100, 400, 80}, 40, kRed);
    list.addText("满了", {0, -100, 400, 80}, 40, Color{1, 1, 0, 0.5f}, TextAlign::Left, true, true, true);
    for (int i = 0; i < 5; ++i) shot(list);
    EXPECT_EQ(snapshot.renderer()->stats().texturesCreated, first.texturesCreated);
}

TEST_F(RenderTest, TextsNoLongerDrawnLoseTheirTextures) {
    list.addText("一会儿就没了", {0, 0, 400, 80}, 40, kWhite);
    shot(list);
    EXPECT_EQ(snapshot.renderer()->stats().textTextures, 1u);
    list.clear();
    list.addText("留下", {0, 0, 400, 80}, 40, kWhite);
    for (uint64_t i = 0; i < SdlRenderer::kKeepTextFrames + 61; ++i) shot(list);
    EXPECT_EQ(snapshot.renderer()->stats().textTextures, 1u);
}

TEST_F(RenderTest, ReleasedTexturesAreMadeAgainOnTheNextFrame) {
    list.addSprite(white, {0, 0, 40, 40}, kRed);
    shot(list);
    snapshot.renderer()->releaseTextures();
    EXPECT_EQ(snapshot.renderer()->stats().spriteTextures, 0u);
    EXPECT_EQ(at(shot(list), 0, 0), (Rgb{255, 0, 0}));
}

} // namespace
} // namespace render::testing
