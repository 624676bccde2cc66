#include "platform/render/LineBreaker.h"

#include "platform/render/RenderFixture.h"

namespace render::testing {
namespace {

// At 20 pixels every ideograph and full-width mark of the CJK font is 20 wide, so a width
// of 5 ideographs (plus slack for rounding) makes the expected lines easy to read.
constexpr int kSize = 20;
constexpr int kFiveWide = 5 * kSize + 4;
const Box kWholeDesign{0, 0, 720, 1280};

class LineBreakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(systemFonts().ready()) << systemFonts().error();
        font = systemFonts().font(kSize, false);
        ASSERT_NE(font, nullptr);
    }
    int widthOf(const char* text) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text, &w, &h);
        return w;
    }
    // The breaker measuring with the test font, as the window's texts do.
    LineBreaker breaker() const {
        return LineBreaker([font = font](std::string_view line) { return systemFonts().textWidth(font, line); });
    }
    TTF_Font* font = nullptr;
};

TEST_F(LineBreakerTest, ChineseBreaksBetweenIdeographsButKeepsPunctuationInPlace) {
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"一二三四五六七八九十", "一二三四五\n六七八九十"},
        {"一二三四", "一二三四"},
        // A comma never starts a line: the character before it comes down with it.
        {"一二三四五，六七", "一二三四\n五，六七"},
        {"一二三四五。", "一二三四\n五。"},
        {"一二三四五！？", "一二三四\n五！？"},
        // An opening mark never ends a line: it goes down with what it opens.
        {"一二三四「五六」", "一二三四\n「五六」"},
        {"一二三四《五》", "一二三四\n《五》"},
        // Its own newlines stay, each line wrapped on its own.
        {"一二\n三四五六七八", "一二\n三四五六七\n八"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(breaker().wrap(c.text, kFiveWide), c.lines) << c.text;
}

TEST_F(LineBreakerTest, LatinBreaksAtSpacesAndCutsOnlyWordsWiderThanTheLine) {
    struct Case {
        const char* text;
        const char* fitting;  // the widest line the width allows
        const char* lines;
    };
    const Case cases[] = {
        {"coins are full", "coins are", "coins are\nfull"},
        {"coins   are full", "coins   are", "coins   are\nfull"},  // spaces at a break go
        {"abcdefghijklmnop", "abcdefgh", "abcdefgh\nijklmnop"},
        {"Coins 金币满了", "Coins 金币", "Coins 金币\n满了"},
        {"金币 100 个", "金币 100", "金币 100\n个"},
        {"满了100%", "满了10", "满了\n100%"},  // no break inside a number or before %
    };
    for (const Case& c : cases) EXPECT_EQ(breaker().wrap(c.text, widthOf(c.fitting) + 1), c.lines) << c.text;
}

TEST_F(LineBreakerTest, ANarrowWidthStillMakesProgress) {
    EXPECT_EQ(breaker().wrap("一二三", 1), "一\n二\n三");
    EXPECT_EQ(breaker().wrap("ab", 1), "a\nb");
    EXPECT_EQ(breaker().wrap("一二三", 0), "一二三");  // no width: no wrapping
    // Malformed UTF-8 is cut byte by byte, never read past its end.
    const std::string bad = "\xE4\xB8";
    EXPECT_FALSE(breaker().wrap(bad, 1).empty());
}

TEST_F(RenderTest, WrappedChineseNeverStartsALineWithACommaOnScreen) {
    // Five ideographs and a comma on a line five wide: the comma's line must not be the
    // narrow one that a plain character wrap would give ("，六七").
    const Box box{0, 0, 5 * 40 + 8, 300};
    list.addText("一二三四五，六七", box, 40, kWhite, TextAlign::Left, false, true);
    const Image image = shot(list);
    const Ink all = ink(image, kWholeDesign, kBackground);
    ASSERT_GT(all.count, 0);
    EXPECT_LE(all.right - all.left, box.width);
    EXPECT_GT(all.top - all.bottom, 1.5f * 40);  // two lines
    // Second line: "五，六七", four wide; the first line is four wide too ("一二三四").
    const float lineHeight = (all.top - all.bottom) / 2;
    const Ink second = ink(image, {0, all.bottom + lineHeight / 2, box.width, lineHeight * 0.8f}, kBackground);
    EXPECT_GT(second.right - second.left, 3 * 40);
}

} // namespace
} // namespace render::testing
