// Large pictures kept on disk come back exactly as painted, without painting; small ones, another
// program's files and damaged files are painted (damage with one log line).
#include "platform/render/PictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/settings/TempFolder.h"
#include "support/FileDamage.h"
#include "support/LogCapture.h"

namespace render {
namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest() {
        const auto painter = [this](Image& image, float) {
            ++paints;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    uint8_t* p = image.pixel(x, y);
                    p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 7, p[3] = static_cast<uint8_t>(x ^ y);
                }
        };
        big = sprites.add({"Backdrop", 300, 400, 0, painter});
        small = sprites.add({"Badge", 40, 40, 0, painter});
    }
    std::size_t filesKept() const {
        std::size_t count = 0;
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".picture";
        return count;
    }

    settings::testing::TempFolder kept;
    const std::filesystem::path folder = kept.path() / "pictures";
    SpriteCatalogue sprites;
    int big = -1, small = -1;
    int paints = 0;
};

TEST_F(PictureCacheTest, ALargePictureIsPaintedOnceAndComesBackAsItWasPainted) {
    const PictureCache cache(folder, 42);
    const PaddedPicture painted = cache.paint(sprites, big, 1.0f, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(filesKept(), 1u);
    const PaddedPicture back = cache.paint(sprites, big, 1.0f, 1);
    EXPECT_EQ(paints, 1) << "read back, not painted";
    EXPECT_EQ(back.image.rgba, painted.image.rgba);
    EXPECT_EQ(back.image.width, painted.image.width);
    EXPECT_EQ(back.width, painted.width);
    EXPECT_EQ(back.height, painted.height);
    EXPECT_EQ(back.image.rgba, PaddedPicture::paint(sprites, big, 1.0f, 1).image.rgba);

    cache.paint(sprites, big, 1.5f, 1);   // another scale is another picture
    EXPECT_EQ(paints, 3);
    PictureCache(folder, 43).paint(sprites, big, 1.0f, 1);   // another build painted it
    EXPECT_EQ(paints, 4);
    cache.paint(sprites, small, 1.0f, 1);
    cache.paint(sprites, small, 1.0f, 1);
    EXPECT_EQ(paints, 6) << "a small picture paints faster than a file reads";
}

TEST_F(PictureCacheTest, ADamagedFileIsPaintedAgain) {
    const PictureCache cache(folder, 42);
    const PaddedPicture painted = cache.paint(sprites, big, 1.0f, 1);
    for (const auto& damage : fileDamages(5000)) {
        const auto file = std::filesystem::directory_iterator(folder)->path();
        damage(file);
        LogCapture log;
        const int before = paints;
        EXPECT_EQ(cache.paint(sprites, big, 1.0f, 1).image.rgba, painted.image.rgba);
        EXPECT_EQ(paints, before + 1);
        EXPECT_EQ(log.count("render: the kept picture \"Backdrop\" is damaged; it is painted again"), 1);
    }
}

} // namespace
} // namespace render
