#include "platform/render/RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace render::testing {
namespace {

TEST(FontLibrary, FindsACjkFontThroughFontconfig) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.loadPattern(FontLibrary::kDefaultPattern, &error)) << error;
    EXPECT_TRUE(fonts.ready());
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.faces().regular.file));
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.faces().bold.file));
    EXPECT_NE(fonts.font(32, false), nullptr);
    EXPECT_NE(fonts.font(32, true, 2), nullptr);
}

// One open face serves every size, outline and weight: switching back and forth measures a
// text exactly as a face opened at that size would.
TEST(FontLibrary, OneFaceServesEverySize) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.loadPattern());
    const auto width = [&](int size, bool bold, int outline) {
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts.font(size, bold, outline), "金币不足 1.73K", &w, &h);
        return std::pair{w, h};
    };
    const auto small = width(20, false, 0), large = width(48, false, 0), outlined = width(48, false, 3);
    const auto bold = width(48, true, 0);
    EXPECT_LT(small.first, large.first);
    EXPECT_GT(outlined.first, large.first);
    EXPECT_EQ(width(20, false, 0), small);
    EXPECT_EQ(width(48, true, 0), bold);
    EXPECT_EQ(width(48, false, 3), outlined);

    FontPtr opened(TTF_OpenFontIndex(fonts.faces().regular.file.c_str(), 48, fonts.faces().regular.index));
    int w = 0, h = 0;
    TTF_SizeUTF8(opened.get(), "金币不足 1.73K", &w, &h);
    EXPECT_EQ(large, (std::pair{w, h}));
    EXPECT_LE(fonts.openFaces(), 2u);
}

// Each way of having no usable font is one clear line naming the font, and a library that
// draws nothing rather than boxes.
TEST(FontLibrary, AnUnusableFontIsOneClearError) {
    const std::filesystem::path notAFont = std::filesystem::temp_directory_path() / "spinyard_not_a_font.ttf";
    std::ofstream(notAFont) << "this is not a font";
    const std::filesystem::path latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    std::vector<Case> cases{{"/nonexistent/NoSuchFont.ttc", "cannot open font"}, {notAFont, "cannot open font"}};
    if (std::filesystem::exists(latinOnly)) cases.push_back({latinOnly, "no Chinese glyphs"});

    for (const Case& c : cases) {
        LogLines log;
        FontLibrary fonts;
        std::string error;
        EXPECT_FALSE(fonts.loadFiles({{c.file, 0}, {c.file, 0}, true}, &error)) << c.file;
        EXPECT_FALSE(fonts.ready());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_EQ(fonts.error(), error);
        ASSERT_EQ(log.lines.size(), 1u) << c.file;
        EXPECT_EQ(log.lines[0], error);
        EXPECT_EQ(fonts.font(32, false), nullptr);
    }
    std::filesystem::remove(notAFont);
}

TEST(FontLibrary, APatternWithoutChineseIsRefused) {
    // Arabic leads fontconfig to a font such as DejaVu Sans, which has no ideographs.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu";
    LogLines log;
    FontLibrary fonts;
    std::string error;
    EXPECT_FALSE(fonts.loadPattern("DejaVu Sans:lang=ar", &error));
    EXPECT_NE(error.find("DejaVu Sans:lang=ar"), std::string::npos) << error;
    EXPECT_EQ(log.lines.size(), 1u);
}

// With no font, frames go on: quads and sprites draw, texts draw nothing and log nothing more.
TEST_F(RenderTest, WithoutAFontTextsAreSkippedQuietly) {
    LogLines log;
    FontLibrary missing;
    missing.loadFiles({{"/nonexistent/NoSuchFont.ttc", 0}, {"/nonexistent/NoSuchFont.ttc", 0}, true});
    Snapshot noFonts(missing, sprites);
    list.addText("金币满了", {0, 0, 400, 100}, 48, kWhite);
    list.addQuad({0, 300, 20, 20}, kRed);
    std::optional<Image> image;
    for (int i = 0; i < 3; ++i) image = noFonts.render(list);
    ASSERT_TRUE(image);
    EXPECT_EQ(ink(*image, {0, 0, 400, 100}, kBackground).count, 0);
    EXPECT_EQ(at(*image, 0, 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(log.lines.size(), 1u);  // the one at loading
    EXPECT_EQ(noFonts.renderer()->stats().textTextures, 1u);  // remembered as not drawable, not retried
}

} // namespace
} // namespace render::testing
