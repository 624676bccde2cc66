#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "content/art/SpriteNames.h"

namespace {

// Built once: painting every picture is the slow part of these tests.
const render::SpriteCatalogue& art() {
    static const render::SpriteCatalogue catalogue = [] {
        render::SpriteCatalogue c;
        content::registerGameArt(c);
        return c;
    }();
    return catalogue;
}

const render::Image& picture(const std::string& name) {
    static std::vector<render::Image> cache(static_cast<std::size_t>(art().count()));
    const int id = art().find(name);
    EXPECT_GE(id, 0) << name;
    render::Image& image = cache.at(static_cast<std::size_t>(std::max(id, 0)));
    if (image.width == 0) image = art().render(std::max(id, 0), 1);
    return image;
}

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// Mean absolute difference of two equal-sized pictures, premultiplied, 0..255.
double difference(const render::Image& a, const render::Image& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    double sum = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            const uint8_t* p = a.pixel(x, y);
            const uint8_t* q = b.pixel(x, y);
            for (int c = 0; c < 3; ++c) sum += std::abs(p[c] * p[3] / 255.0 - q[c] * q[3] / 255.0);
            sum += std::abs(p[3] - q[3]);
        }
    return sum / (4.0 * a.width * a.height);
}

double coverage(const render::Image& image) {
    double alpha = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) alpha += image.rgba[i] / 255.0;
    return alpha / (static_cast<double>(image.width) * image.height);
}

// How much is going on in a picture: colour change between neighbouring pixels.
double detail(const render::Image& image) {
    double sum = 0;
    for (int y = 0; y + 1 < image.height; ++y)
        for (int x = 0; x + 1 < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            const uint8_t* right = image.pixel(x + 1, y);
            const uint8_t* down = image.pixel(x, y + 1);
            for (int c = 0; c < 4; ++c) sum += std::abs(p[c] - right[c]) + std::abs(p[c] - down[c]);
        }
    return sum / (static_cast<double>(image.width) * image.height);
}

TEST(GameArt, EveryNameTheGameSpellsOutIsRegisteredWithASize) {
    std::vector<std::string> names = {"3", "3_1"};
    for (int i = 1; i <= 40; ++i) names.push_back(numbered("Spinner_", i));
    for (int i = 1; i <= 10; ++i) names.push_back(numbered("openbox_", i));
    for (int i = 1; i <= 8; ++i) names.push_back(numbered("black_", i));
    for (const std::string& name : names) {
        const int id = art().find(name);
        ASSERT_GE(id, 0) << name;
        EXPECT_GT(art().at(id).width, 0) << name;
        EXPECT_GT(art().at(id).height, 0) << name;
    }
    EXPECT_EQ(art().find("Spinner_0"), -1);
    EXPECT_EQ(art().find("Spinner_41"), -1);
    EXPECT_EQ(art().find("openbox_11"), -1);
    EXPECT_EQ(art().find("black_9"), -1);
}

TEST(GameArt, TheNameListAndTheCatalogueHoldTheSamePictures) {
    const std::vector<std::string> names = content::sprites::allNames();
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
    for (const std::string& name : names) EXPECT_GE(art().find(name), 0) << name;
    EXPECT_EQ(static_cast<std::size_t>(art().count()), names.size()) << "a picture is registered but not listed";
}

TEST(GameArt, SizesAreKnownBeforePaintingAndRenderingKeepsThem) {
    render::SpriteCatalogue fresh;
    content::registerGameArt(fresh);
    for (int id = 0; id < fresh.count(); ++id) {
        const render::SpriteInfo& info = fresh.at(id);
        ASSERT_GT(info.width, 0) << info.name;
        ASSERT_GT(info.height, 0) << info.name;
        ASSERT_TRUE(info.paint) << info.name;
        // A nine-slice border must leave a middle to stretch.
        EXPECT_LT(2 * info.border, std::min(info.width, info.height)) << info.name;
        const render::Image image = picture(info.name);
        EXPECT_EQ(image.width, info.width) << info.name;
        EXPECT_EQ(image.height, info.height) << info.name;
    }
}

TEST(GameArt, EveryPicturePaintsSomethingVisible) {
    for (int id = 0; id < art().count(); ++id) {
        const std::string& name = art().at(id).name;
        // The thinnest pictures (sparkles, lights) still cover a few percent of their box.
        EXPECT_GT(coverage(picture(name)), 0.04) << name;
    }
}

TEST(GameArt, PicturesThatDoNotStretchFitInsideTheirBox) {
    // Art cut off at its box edge shows a hard line on screen; a stretched or full-bleed
    // picture is meant to reach its edges.
    const std::set<std::string> fullBleed = {"bg_game", "bg_home", "shade", "white", "promo_1", "promo_2", "promo_3"};
    for (int id = 0; id < art().count(); ++id) {
        const render::SpriteInfo& info = art().at(id);
        if (info.border > 0 || fullBleed.count(info.name)) continue;
        const render::Image& image = picture(info.name);
        double edge = 0;
        int count = 0;
        for (int x = 0; x < image.width; ++x, count += 2) edge += image.pixel(x, 0)[3] + image.pixel(x, image.height - 1)[3];
        for (int y = 0; y < image.height; ++y, count += 2) edge += image.pixel(0, y)[3] + image.pixel(image.width - 1, y)[3];
        EXPECT_LT(edge / count, 40.0) << info.name << " touches its edges";
    }
}

TEST(GameArt, SpinnerPicturesAreAllDifferent) {
    for (int a = 1; a <= 40; ++a)
        for (int b = a + 1; b <= 40; ++b)
            EXPECT_GT(difference(picture(numbered("Spinner_", a)), picture(numbered("Spinner_", b))), 6.0)
                << "Spinner_" << a << " and Spinner_" << b << " look alike";
}

// The hue most of a picture's coloured pixels share, in degrees: a histogram of the hues of
// its opaque, saturated pixels, smoothed over a few degrees, read round its peak.
double mainHue(const render::Image& image) {
    std::array<double, 360> histogram{};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] < 200) continue;
        const double r = image.rgba[i] / 255.0, g = image.rgba[i + 1] / 255.0, b = image.rgba[i + 2] / 255.0;
        const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
        if (hi < 0.3 || hi - lo < 0.35 * hi) continue;   // dark or washed out: no hue to speak of
        double h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
        h = std::fmod(h * 60 + 360, 360);
        histogram[static_cast<std::size_t>(h) % 360] += 1;
    }
    int best = 0;
    double bestSum = -1;
    for (int centre = 0; centre < 360; ++centre) {
        double sum = 0;
        for (int d = -4; d <= 4; ++d) sum += histogram[static_cast<std::size_t>((centre + d + 360) % 360)];
        if (sum > bestSum) bestSum = sum, best = centre;
    }
    // Refined to the mean of the hues round the peak, to a fraction of a degree.
    double x = 0, y = 0;
    for (int d = -12; d <= 12; ++d) {
        const double weight = histogram[static_cast<std::size_t>((best + d + 360) % 360)];
        const double radians = (best + d + 0.5) * 3.14159265358979 / 180;
        x += weight * std::cos(radians);
        y += weight * std::sin(radians);
    }
    return std::fmod(std::atan2(y, x) * 180 / 3.14159265358979 + 360, 360);
}

double hueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(GameArt, NoTwoSpinnerLevelsShareTheirMainHue) {
    std::vector<double> hues;
    for (int level = 1; level <= 39; ++level) hues.push_back(mainHue(picture(numbered("Spinner_", level))));
    for (std::size_t a = 0; a < hues.size(); ++a)
        for (std::size_t b = a + 1; b < hues.size(); ++b)
            EXPECT_GE(hueDistance(hues[a], hues[b]), 4.0)
                << "Spinner_" << a + 1 << " (" << hues[a] << "°) and Spinner_" << b + 1 << " (" << hues[b] << "°)";
}

TEST(GameArt, SpinnersGrowRicherWithTheLevel) {
    // Compared by groups of eight levels: each group is busier than the one below it.
    double previous = 0;
    for (int group = 0; group < 5; ++group) {
        double sum = 0;
        for (int level = group * 8 + 1; level <= group * 8 + 8; ++level) sum += detail(picture(numbered("Spinner_", level)));
        EXPECT_GT(sum / 8, previous) << "levels " << group * 8 + 1 << " to " << group * 8 + 8;
        previous = sum / 8;
    }
}

TEST(GameArt, ShuffleSilhouettesDifferFromEachOtherAndAreDark) {
    for (int a = 1; a <= 8; ++a) {
        const render::Image& image = picture(numbered("black_", a));
        double light = 0, weight = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            const double alpha = image.rgba[i + 3] / 255.0;
            light += alpha * (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3.0;
            weight += alpha;
        }
        EXPECT_LT(light / weight, 110.0) << "black_" << a << " is not a dark silhouette";
        for (int b = a + 1; b <= 8; ++b)
            EXPECT_GT(difference(image, picture(numbered("black_", b))), 6.0) << "black_" << a << " and black_" << b;
    }
}

TEST(GameArt, OpeningFramesStartFromTheClosedBoxAndKeepChanging) {
    const render::Image& box = picture("box");
    const render::Image& first = picture("openbox_1");
    // The first frame, cropped to the box's size around the same centre, is the closed box.
    render::Image crop(box.width, box.height);
    const int dx = (first.width - box.width) / 2, dy = (first.height - box.height) / 2;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) std::copy_n(first.pixel(x + dx, y + dy), 4, crop.pixel(x, y));
    EXPECT_LT(difference(crop, box), 4.0);
    for (int frame = 1; frame < 10; ++frame)
        EXPECT_GT(difference(picture(numbered("openbox_", frame)), picture(numbered("openbox_", frame + 1))), 1.0)
            << "frames " << frame << " and " << frame + 1;
}

TEST(GameArt, LitSlotIsWarmerThanTheRestingSlot) {
    auto warmth = [](const render::Image& image) {
        double sum = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            sum += (image.rgba[i] + image.rgba[i + 1] / 2.0 - image.rgba[i + 2]) * image.rgba[i + 3] / 255.0;
        return sum / (image.rgba.size() / 4.0);
    };
    EXPECT_GT(difference(picture("3"), picture("3_1")), 10.0);
    EXPECT_GT(warmth(picture("3_1")), warmth(picture("3")) + 40);
}

TEST(GameArt, PicturesAreTheSameAtEveryScale) {
    // Art that mixes pixel and design units shifts when the window is HiDPI: halving a
    // scale-2 render must come back to the scale-1 picture.
    for (int id = 0; id < art().count(); ++id) {
        const render::SpriteInfo& info = art().at(id);
        if (info.width * info.height > 200 * 200) continue;  // the large ones are built from the same pieces
        const render::Image big = art().render(id, 2);
        render::Image halved(info.width, info.height);
        for (int y = 0; y < info.height; ++y)
            for (int x = 0; x < info.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int k = 0; k < 4; ++k) sum += big.pixel(2 * x + k % 2, 2 * y + k / 2)[c];
                    halved.pixel(x, y)[c] = static_cast<uint8_t>(sum / 4);
                }
        EXPECT_LT(difference(halved, picture(info.name)), 5.0) << info.name;
    }
}

TEST(GameArt, PaintingIsRepeatable) {
    for (const char* name : {"bg_game", "bg_home", "promo_2", "Spinner_39", "openbox_6"}) {
        const int id = art().find(name);
        ASSERT_GE(id, 0) << name;
        EXPECT_EQ(art().render(id, 1).rgba, picture(name).rgba) << name;
    }
}

} // namespace
