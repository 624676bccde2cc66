#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <zlib.h>

#include "support/PngReader.h"
#include "platform/render/PngWriter.h"

namespace render {
namespace {

class PngTest : public ::testing::Test {
protected:
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("spinyard_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    void TearDown() override { std::filesystem::remove(file); }

    static Image pattern(int w, int h) {
        Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.pixel(x, y);
                p[0] = static_cast<uint8_t>(x * 7);
                p[1] = static_cast<uint8_t>(y * 13);
                p[2] = static_cast<uint8_t>(x ^ y);
                p[3] = static_cast<uint8_t>(255 - x);
            }
        return image;
    }

    std::vector<unsigned char> bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void overwrite(const std::vector<unsigned char>& b) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

TEST_F(PngTest, ReadsBackTheSamePixels) {
    const Image image = pattern(37, 23);
    std::string error;
    ASSERT_TRUE(writePng(file, image, &error)) << error;
    const std::optional<Image> back = readPng(file, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 23);
    EXPECT_EQ(back->rgba, image.rgba);
}

// Checked with zlib itself, independent of our reader: signature, header, and rows that
// decompress to filter byte 0 followed by the pixels.
TEST_F(PngTest, IsAStandardPngWithAnRgbaHeaderAndZlibRows) {
    const Image image = pattern(5, 3);
    ASSERT_TRUE(writePng(file, image));
    const std::vector<unsigned char> b = bytes();
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(b.size(), 8u + 25 + 12 + 12);
    EXPECT_EQ(std::memcmp(b.data(), signature, 8), 0);
    EXPECT_EQ(std::memcmp(&b[12], "IHDR", 4), 0);
    EXPECT_EQ(b[19], 5);   // width, big-endian
    EXPECT_EQ(b[23], 3);   // height
    EXPECT_EQ(b[24], 8);   // bit depth
    EXPECT_EQ(b[25], 6);   // RGBA
    const std::size_t idat = 8 + 25;
    ASSERT_EQ(std::memcmp(&b[idat + 4], "IDAT", 4), 0);
    const uLong length = uLong{b[idat]} << 24 | uLong{b[idat + 1]} << 16 | uLong{b[idat + 2]} << 8 | b[idat + 3];
    std::vector<unsigned char> raw(3 * (1 + 5 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, &b[idat + 8], length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(raw[static_cast<std::size_t>(y) * 21], 0);
        EXPECT_EQ(std::memcmp(&raw[static_cast<std::size_t>(y) * 21 + 1], image.pixel(0, y), 20), 0);
    }
    EXPECT_EQ(std::memcmp(&b[b.size() - 8], "IEND\xAE\x42\x60\x82", 8), 0);
}

TEST_F(PngTest, RefusesMalformedImagesAndUnwritableFiles) {
    std::string error;
    EXPECT_FALSE(writePng(file, Image{}, &error));
    EXPECT_FALSE(error.empty());
    Image wrong(4, 4);
    wrong.rgba.resize(10);
    EXPECT_FALSE(writePng(file, wrong, &error));
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", pattern(2, 2), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST_F(PngTest, DamagedFilesGiveAnErrorNotAPicture) {
    ASSERT_TRUE(writePng(file, pattern(8, 8)));
    const std::vector<unsigned char> good = bytes();
    struct Damage {
        const char* what;
        std::vector<unsigned char> data;
    };
    std::vector<Damage> cases;
    cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}});
    auto flipped = good;
    flipped[40] ^= 0xFF;
    cases.push_back({"a changed byte", flipped});
    auto huge = good;
    huge[8] = 0x7F;  // the header chunk's length
    cases.push_back({"an impossible chunk length", huge});
    cases.push_back({"not a PNG", {'h', 'e', 'l', 'l', 'o'}});
    for (const Damage& d : cases) {
        overwrite(d.data);
        std::string error;
        EXPECT_FALSE(readPng(file, &error)) << d.what;
        EXPECT_FALSE(error.empty()) << d.what;
    }
    EXPECT_FALSE(readPng("/nonexistent-folder/x.png"));
}

} // namespace
} // namespace render
