#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/render/SpriteCatalogue.h"

namespace render::testing {

struct LogLines : engine::ScopedLogSink {
    std::vector<std::string> lines;
    void write(std::string_view line) override { lines.emplace_back(line); }
};

using Rgb = std::array<int, 3>;

// The system's fonts, found once for the whole program.
inline FontLibrary& systemFonts() {
    static FontLibrary fonts;
    static const bool loaded = fonts.loadPattern();
    (void)loaded;
    return fonts;
}

inline void paintSolid(Image& image, Rgb c) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(c[0]);
            p[1] = static_cast<uint8_t>(c[1]);
            p[2] = static_cast<uint8_t>(c[2]);
            p[3] = 255;
        }
}

// Sprites of plain shapes whose pixels a test can predict.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        white = sprites.add({"white", 40, 40, 0, [](Image& image, float) { paintSolid(image, {255, 255, 255}); }});
        halves = sprites.add({"halves", 40, 20, 0, [](Image& image, float) {
                                  paintSolid(image, {0, 0, 255});
                                  for (int y = 0; y < image.height; ++y)
                                      for (int x = 0; x < image.width / 2; ++x) image.pixel(x, y)[2] = 0, image.pixel(x, y)[0] = 255;
                              }});
        // Green frame 10 units wide around a blue middle.
        framed = sprites.add({"framed", 30, 30, 10, [](Image& image, float scale) {
                                  paintSolid(image, {0, 255, 0});
                                  const int b = static_cast<int>(10 * scale);
                                  for (int y = b; y < image.height - b; ++y)
                                      for (int x = b; x < image.width - b; ++x) image.pixel(x, y)[1] = 0, image.pixel(x, y)[2] = 255;
                              }});
    }

    // The colour at a design point of a design-sized shot.
    static Rgb at(const Image& image, float x, float y) {
        const uint8_t* p = image.pixel(static_cast<int>(x + 360), static_cast<int>(640 - y));
        return {p[0], p[1], p[2]};
    }
    // Calls f(designX, designY, pixel) for each pixel of a design-sized shot inside a design box.
    template <class F>
    static void eachPixel(const Image& image, Box b, F f) {
        const int top = std::max(0, static_cast<int>(640 - b.y - b.height / 2));
        const int bottom = std::min(image.height, static_cast<int>(640 - b.y + b.height / 2));
        const int left = std::max(0, static_cast<int>(b.x - b.width / 2 + 360));
        const int right = std::min(image.width, static_cast<int>(b.x + b.width / 2 + 360));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) f(static_cast<float>(x - 360), static_cast<float>(640 - y), image.pixel(x, y));
    }
    static bool near(const uint8_t* p, Rgb colour, int tolerance) {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::abs(p[i] - colour[i]) > tolerance) return false;
        return true;
    }
    // How many pixels inside a design box are within `tolerance` of a colour in every channel.
    static int pixelsNear(const Image& image, Box b, Rgb colour, int tolerance = 40) {
        int count = 0;
        eachPixel(image, b, [&](float, float, const uint8_t* p) { count += near(p, colour, tolerance) ? 1 : 0; });
        return count;
    }

    // Where anything but the background shows inside a box, in design units.
    struct Ink {
        int count = 0;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        float centreX() const { return (left + right) / 2; }
        float centreY() const { return (bottom + top) / 2; }
    };
    static Ink ink(const Image& image, Box b, Rgb background) {
        Ink found;
        eachPixel(image, b, [&](float x, float y, const uint8_t* p) {
            if (near(p, background, 12)) return;
            ++found.count;
            found.left = std::min(found.left, x);
            found.right = std::max(found.right, x + 1);
            found.bottom = std::min(found.bottom, y - 1);
            found.top = std::max(found.top, y);
        });
        return found;
    }

    Image shot(const DrawList& list) {
        std::optional<Image> image = snapshot.render(list);
        EXPECT_TRUE(image);
        return image ? *image : Image(720, 1280);
    }

    SpriteCatalogue sprites;
    int white = -1, halves = -1, framed = -1;
    FontLibrary& fonts = systemFonts();
    Snapshot snapshot{fonts, sprites};
    DrawList list;
};

inline constexpr Rgb kBackground{26, 28, 36};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

} // namespace render::testing
