#include "platform/render/RenderFixture.h"

namespace render::testing {
namespace {

const Box kWholeDesign{0, 0, 720, 1280};

TEST_F(RenderTest, ChineseTextShowsInItsColourInsideItsBox) {
    ASSERT_TRUE(fonts.ready()) << fonts.error();
    const Box box{0, 200, 400, 100};
    list.addText("金币满了", box, 48, kRed);
    list.addText("123", {0, -200, 400, 100}, 48, Color{0, 1, 0, 1});
    const Image image = shot(list);
    // Four ideographs of 48 units cover a good share of their 192 x 48 cell.
    EXPECT_GT(pixelsNear(image, box, {255, 0, 0}), 1500);
    EXPECT_EQ(pixelsNear(image, kWholeDesign, {255, 0, 0}), pixelsNear(image, box, {255, 0, 0}));
    EXPECT_GT(pixelsNear(image, {0, -200, 400, 100}, {0, 255, 0}), 300);
    EXPECT_EQ(pixelsNear(image, box, {0, 255, 0}), 0);
}

TEST_F(RenderTest, AlignmentPlacesTheLineInsideTheBoxAndTheBlockIsCentredVertically) {
    const Box box{40, -100, 600, 120};
    struct Case {
        TextAlign align;
        const char* name;
        float (*edge)(const Ink&);  // the side of the ink that lines up with the box
        float expected;
    };
    const Case cases[] = {
        {TextAlign::Left, "left", [](const Ink& i) { return i.left; }, box.x - box.width / 2},
        {TextAlign::Center, "centre", [](const Ink& i) { return i.centreX(); }, box.x},
        {TextAlign::Right, "right", [](const Ink& i) { return i.right; }, box.x + box.width / 2},
    };
    for (const Case& c : cases) {
        list.clear();
        list.addText("金币金币", box, 48, kWhite, c.align);
        const Ink found = ink(shot(list), kWholeDesign, kBackground);
        ASSERT_GT(found.count, 0) << c.name;
        EXPECT_NEAR(c.edge(found), c.expected, 8) << c.name;
        EXPECT_NEAR(found.right - found.left, 4 * 48, 16) << c.name;
        EXPECT_NEAR(found.centreY(), box.y, 8) << c.name;
    }
}

TEST_F(RenderTest, VerticalAlignmentPutsTheLinesAtTheTopMiddleOrBottomOfTheBox) {
    const Box box{0, 0, 600, 400};   // y from -200 to 200
    struct Case {
        TextVAlign valign;
        const char* name;
        float (*edge)(const Ink&);
        float expected;
    };
    // Glyph ink sits a little inside the line's own height, so the edges are loose.
    const Case cases[] = {
        {TextVAlign::Top, "top", [](const Ink& i) { return i.top; }, box.y + box.height / 2},
        {TextVAlign::Middle, "middle", [](const Ink& i) { return i.centreY(); }, box.y},
        {TextVAlign::Bottom, "bottom", [](const Ink& i) { return i.bottom; }, box.y - box.height / 2},
    };
    for (const Case& c : cases) {
        list.clear();
        list.addText("金币金币", box, 48, kWhite, TextAlign::Center, false, false, false, c.valign);
        const Ink found = ink(shot(list), kWholeDesign, kBackground);
        ASSERT_GT(found.count, 0) << c.name;
        EXPECT_NEAR(c.edge(found), c.expected, 16) << c.name;
    }
}

TEST_F(RenderTest, WrappedTextBreaksInsideTheBoxWidthAndUnwrappedTextOverflowsOnOneLine) {
    const std::string_view text = "金币金币金币金币金币";  // ten ideographs, 400 units at 40
    const Box box{0, 0, 200, 300};
    list.addText(text, box, 40, kWhite, TextAlign::Center, false, true);
    const Ink wrapped = ink(shot(list), kWholeDesign, kBackground);
    list.clear();
    list.addText(text, box, 40, kWhite);
    const Ink overflowing = ink(shot(list), kWholeDesign, kBackground);

    EXPECT_LE(wrapped.right - wrapped.left, box.width);
    EXPECT_GT(wrapped.top - wrapped.bottom, 2 * 40);  // at least three lines
    EXPECT_NEAR(wrapped.centreY(), box.y, 10);
    EXPECT_GT(overflowing.right - overflowing.left, 380);
    EXPECT_LT(overflowing.top - overflowing.bottom, 48);
}

TEST_F(RenderTest, OutlineAndBoldAddInk) {
    const Box box{0, 0, 400, 100};
    const auto inkOf = [&](bool bold, bool outline) {
        list.clear();
        list.addQuad(box, kWhite);  // a light ground so a dark outline shows
        list.addText("金币满了", box, 48, Color{1, 0, 0, 1}, TextAlign::Center, bold, false, outline);
        const Image image = shot(list);
        return std::pair{pixelsNear(image, box, {255, 0, 0}), pixelsNear(image, box, {0, 0, 0}, 60)};
    };
    const auto [plainRed, plainDark] = inkOf(false, false);
    const auto [boldRed, boldDark] = inkOf(true, false);
    const auto [outlinedRed, outlinedDark] = inkOf(false, true);
    EXPECT_EQ(plainDark, 0);
    EXPECT_GT(boldRed, plainRed * 11 / 10);
    EXPECT_GT(outlinedDark, 300);
    EXPECT_GT(outlinedRed, plainRed / 2);  // the glyphs stay on top of their outline
}

TEST_F(RenderTest, TextIsMadeAtTheOutputPixelSize) {
    // At two pixels a unit the glyphs cover four times the pixels, but their soft edges only
    // twice as many: they are drawn at the pixel size, not stretched from the design size.
    Snapshot sharp(fonts, sprites, 1440, 2560);
    list.addText("金币", {0, 0, 300, 200}, 80, kWhite);
    const std::optional<Image> big = sharp.render(list);
    ASSERT_TRUE(big);
    const Image small = shot(list);
    struct Count {
        int solid = 0, edge = 0;
    };
    const auto count = [](const Image& image) {
        Count c;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            if (image.rgba[i] == 255) ++c.solid;
            else if (image.rgba[i] > kBackground[0] + 12) ++c.edge;
        }
        return c;
    };
    const Count s = count(small), b = count(*big);
    ASSERT_GT(s.solid, 0);
    EXPECT_GT(b.solid, s.solid * 3);
    EXPECT_LT(b.solid, s.solid * 6);
    EXPECT_LT(b.edge, s.edge * 3);
}

} // namespace
} // namespace render::testing
