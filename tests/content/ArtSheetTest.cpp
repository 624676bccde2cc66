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

namespace {

// Nearest-pixel nine-slice: corners kept, edges and middle stretched.
void blitSliced(render::Image& sheet, const render::SpriteCatalogue& catalogue, const std::string& name, int left, int top,
                int width, int height) {
    const int id = catalogue.find(name);
    ASSERT_GE(id, 0) << name;
    const render::Image picture = catalogue.render(id, 1);
    const int border = catalogue.at(id).border;
    auto source = [border](int d, int size, int sourceSize) {
        if (border == 0) return d * sourceSize / size;
        if (d < border) return d;
        if (d >= size - border) return sourceSize - (size - d);
        const int inner = std::max(1, size - 2 * border), sourceInner = std::max(1, sourceSize - 2 * border);
        return border + (d - border) * sourceInner / inner;
    };
    render::Image scaled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = picture.pixel(std::clamp(source(x, width, picture.width), 0, picture.width - 1),
                                             std::clamp(source(y, height, picture.height), 0, picture.height - 1));
            std::copy(s, s + 4, scaled.pixel(x, y));
        }
    blitOver(sheet, scaled, left, top);
}

void blitCentred(render::Image& sheet, const render::SpriteCatalogue& catalogue, const std::string& name, int cx, int cy) {
    const int id = catalogue.find(name);
    ASSERT_GE(id, 0) << name;
    const render::Image picture = catalogue.render(id, 1);
    blitOver(sheet, picture, cx - picture.width / 2, cy - picture.height / 2);
}

// A rough game screen from the pictures alone, to judge how they look together.
TEST(ArtSheet, DISABLED_WritesGameScreenMockup) {
    render::SpriteCatalogue catalogue;
    content::registerGameArt(catalogue);
    render::Image screen(720, 1280);
    blitSliced(screen, catalogue, "bg_game", 0, 0, 720, 1280);
    blitSliced(screen, catalogue, "coin_bar", 200, 40, 320, 64);
    blitCentred(screen, catalogue, "coin", 232, 72);
    blitCentred(screen, catalogue, "level_badge", 70, 80);
    blitSliced(screen, catalogue, "bar_bg", 110, 66, 80, 30);
    blitSliced(screen, catalogue, "bar_fill_gold", 110, 66, 50, 30);
    blitSliced(screen, catalogue, "bg_board", 40, 180, 640, 780);
    const int levels[] = {1, 2, 3, 5, 0, 8, -1, 12, 3, 3, 16, 20, 0, 24, 27, -2, 30, 33, 36, 39, 1, 2, -1, 7};
    for (int i = 0; i < 24; ++i) {
        const int cx = 120 + (i % 4) * 160, cy = 250 + (i / 4) * 125;
        blitSliced(screen, catalogue, levels[i] == 3 ? "3_1" : "3", cx - 60, cy - 62, 120, 123);
        if (levels[i] > 0) blitCentred(screen, catalogue, "Spinner_" + std::to_string(levels[i]), cx, cy - 4);
        if (levels[i] == 0) blitCentred(screen, catalogue, i == 12 ? "giftbox" : "box", cx, cy - 8);
        if (levels[i] == -2) blitCentred(screen, catalogue, "openbox_4", cx, cy - 8);
    }
    blitCentred(screen, catalogue, "hand", 170, 330);
    blitCentred(screen, catalogue, "dropper", 360, 1080);
    blitSliced(screen, catalogue, "bar_bg", 260, 1170, 200, 36);
    blitSliced(screen, catalogue, "bar_fill", 260, 1170, 120, 36);
    blitCentred(screen, catalogue, "btn_store", 110, 1080);
    blitCentred(screen, catalogue, "trash", 610, 1080);
    blitCentred(screen, catalogue, "btn_video", 610, 990);
    blitCentred(screen, catalogue, "bang", 150, 1035);
    blitCentred(screen, catalogue, "btn_settings", 650, 80);
    const char* dir = std::getenv("SPINYARD_ART_DIR");
    EXPECT_TRUE(testing_support::savePng(screen, std::string(dir ? dir : "/tmp") + "/art-game-mockup.png"));

    render::Image store(720, 1280);
    blitSliced(store, catalogue, "bg_game", 0, 0, 720, 1280);
    blitSliced(store, catalogue, "shade", 0, 0, 720, 1280);
    blitSliced(store, catalogue, "panel", 30, 140, 660, 1000);
    blitSliced(store, catalogue, "panel_header", 160, 110, 400, 90);
    blitCentred(store, catalogue, "btn_close", 660, 160);
    for (int row = 0; row < 5; ++row) {
        const int top = 230 + row * 150;
        blitSliced(store, catalogue, "row", 60, top, 600, 140);
        const bool open = row < 3;
        blitCentred(store, catalogue, open ? "Spinner_" + std::to_string(row + 2) : "greybox", 140, top + 68);
        if (!open) blitCentred(store, catalogue, "lock", 175, top + 95);
        blitSliced(store, catalogue, open ? (row == 1 ? "btn_orange" : "btn_green") : "btn_grey", 440, top + 30, 190, 80);
        if (open) blitCentred(store, catalogue, "coin", 475, top + 66);
    }
    blitSliced(store, catalogue, "btn_blue", 200, 1020, 320, 90);
    blitCentred(store, catalogue, "toggle_on", 200, 1200);
    blitCentred(store, catalogue, "toggle_off", 330, 1200);
    blitCentred(store, catalogue, "slider_knob", 500, 1200);
    EXPECT_TRUE(testing_support::savePng(store, std::string(dir ? dir : "/tmp") + "/art-store-mockup.png"));
}

} // namespace
