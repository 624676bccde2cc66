// Contact sheets of the game's pictures for looking at them, not a check:
//   test_content --gtest_also_run_disabled_tests --gtest_filter='*ArtSheet*'
// writes PNGs into $SPINYARD_ART_DIR (default /tmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/art/GameArt.h"
#include "content/support/PngFile.h"
#include "platform/render/Painter.h"

namespace {

void blitOver(render::Image& sheet, const render::Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
            const uint8_t* s = picture.pixel(x, y);
            uint8_t* d = sheet.pixel(sx, sy);
            const float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a) + 0.5f);
            d[3] = 255;
        }
    }
}

bool wanted(const std::string& name, const std::string& prefix) {
    if (prefix != "*") return name.rfind(prefix, 0) == 0;
    for (const char* family : {"Spinner_", "black_", "openbox_"})
        if (name.rfind(family, 0) == 0) return false;
    return true;
}

// Shelf packing: pictures left to right, a new shelf when the width runs out.
void writeSheet(const render::SpriteCatalogue& catalogue, const std::string& prefix, float scale, const std::string& file,
                render::Color background) {
    constexpr int kWidth = 1800, kGap = 10;
    struct Placed { int id, x, y; };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, shelf = 0;
    for (int id = 0; id < catalogue.count(); ++id) {
        const auto& info = catalogue.at(id);
        if (!wanted(info.name, prefix)) continue;
        const int w = static_cast<int>(info.width * scale), h = static_cast<int>(info.height * scale);
        if (x + w + kGap > kWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({id, x, y});
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    if (placed.empty()) return;
    render::Image sheet(kWidth, y + shelf + kGap);
    render::Painter painter(sheet, 1);
    painter.fillRoundedRect(0, 0, static_cast<float>(sheet.width), static_cast<float>(sheet.height), 0, background);
    for (const Placed& at : placed) blitOver(sheet, catalogue.render(at.id, scale), at.x, at.y);
    const char* dir = std::getenv("SPINYARD_ART_DIR");
    const std::string path = std::string(dir ? dir : "/tmp") + "/" + file;
    EXPECT_TRUE(testing_support::savePng(sheet, path)) << path;
}

TEST(ArtSheet, DISABLED_WritesContactSheets) {
    render::SpriteCatalogue catalogue;
    content::registerGameArt(catalogue);
    const char* only = std::getenv("SPINYARD_ART_PREFIX");
    const float scale = std::getenv("SPINYARD_ART_SCALE") ? std::strtof(std::getenv("SPINYARD_ART_SCALE"), nullptr) : 1.0f;
    if (only) {
        writeSheet(catalogue, only, scale, "art-only.png", render::Color::hex(0x4a3f8c));
        return;
    }
    writeSheet(catalogue, "Spinner_", scale, "art-spinners.png", render::Color::hex(0x4a3f8c));
    writeSheet(catalogue, "black_", scale, "art-silhouettes.png", render::Color::hex(0x4a3f8c));
    writeSheet(catalogue, "openbox_", scale, "art-openbox.png", render::Color::hex(0x4a3f8c));
    writeSheet(catalogue, "*", scale, "art-rest.png", render::Color::hex(0x4a3f8c));
}

} // namespace
