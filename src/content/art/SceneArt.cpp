#include "content/art/SceneArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/BoxArt.h"
#include "content/art/SpinnerArt.h"
#include "content/art/SpriteNames.h"
#include "game/PointItem.h"

namespace content::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSlotW = PointItem::kSlotWidth, kSlotH = PointItem::kSlotHeight;

// A slot on the board: a sunken round plate. Lit, it glows gold to say "drop here".
void drawSlot(Painter& p, bool lit) {
    const Vec2 c{kSlotW / 2, kSlotH / 2};
    const float rx = 66, ry = 64;
    if (lit) {
        Path halo;
        halo.addEllipse(c, rx + 2, ry + 2);
        p.shadow(halo, Color::hex(0xffe066, 0.95f), 10);
    }
    // Rim with a lip below it, then the dish.
    p.fillEllipse({c.x, c.y + 4}, rx, ry, lit ? Color::hex(0xc77800) : Color::hex(0x2a1a78, 0.8f));
    p.fillEllipse(c, rx, ry, lit ? vertical(c.y - ry, c.y + ry, Color::hex(0xfff6c0), Color::hex(0xffb703))
                                 : vertical(c.y - ry, c.y + ry, Color::hex(0xc2b4ff), Color::hex(0x6f52d8)));
    Path dish;
    dish.addEllipse(c, rx - 9, ry - 9);
    p.fill(dish, lit ? Paint::radial({c.x, c.y + 8}, rx, Color::hex(0xfff1a0), Color::hex(0xffbf1f))
                     : Paint::radial({c.x, c.y + 8}, rx, Color::hex(0x6e55d6), Color::hex(0x432a9e)));
    // An inner shadow from the rim's top edge, and faint rings like a turned plate.
    p.save();
    p.clipTo(dish);
    Path frame;
    frame.addRoundedRect(0, 0, kSlotW, kSlotH, 0);
    frame.addEllipse(c, rx - 9, ry - 9).reverseLast();
    p.shadow(frame, Color::hex(0x140a40, lit ? 0.35f : 0.6f), 9, {0, 5});
    p.restore();
    p.clearClip();
    for (const float k : {0.66f, 0.38f})
        p.stroke(Path().addEllipse(c, (rx - 9) * k, (ry - 9) * k), 1.5f, Color::hex(0xffffff, lit ? 0.45f : 0.12f));
    p.stroke(Path().addEllipse(c, rx - 1, ry - 1), 1.5f, Color::hex(0xffffff, lit ? 0.7f : 0.35f));
    if (lit) {
        twinkle(p, {c.x - rx + 12, c.y - ry + 18}, 10, Color::hex(0xffffff, 1));
        twinkle(p, {c.x + rx - 14, c.y + ry - 22}, 8, Color::hex(0xffffff, 1));
    }
}

// Soft round spots of light scattered over a background.
void drawBokeh(Painter& p, float w, float h, int count, unsigned seed) {
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 c{next() * w, next() * h};
        const float r = 12 + next() * 46;
        p.fillCircle(c, r, Paint::radial(c, r, Color::hex(0xffffff, 0.05f + 0.08f * next()), Color::hex(0xffffff, 0)));
    }
}

void drawGameBackground(Painter& p) {
    constexpr float w = 720, h = 1280;
    p.fillRoundedRect(0, 0, w, h, 0, Paint::linear({0, 0}, {0, h}, {{0, Color::hex(0x3b2a9a)}, {0.5f, Color::hex(0x5b3fc4)},
                                                                    {1, Color::hex(0x2a7fc9)}}));
    // Wide diagonal stripes make the plain field less flat.
    for (int i = -6; i < 14; ++i) {
        const float x = static_cast<float>(i) * 110;
        Path stripe;
        stripe.addPolygon({{x, 0}, {x + 55, 0}, {x + 55 + 500, h}, {x + 500, h}});
        p.fill(stripe, Color::hex(0xffffff, 0.03f));
    }
    drawBokeh(p, w, h, 26, 7u);
    // Glows are whole circles: an ellipse would cut its radial fade off at a visible edge.
    p.fillCircle({w / 2, -120}, 560, Paint::radial({w / 2, -120}, 560, Color::hex(0xffffff, 0.2f), Color::hex(0xffffff, 0)));
}

void drawBoardBackground(Painter& p, float w, float h) {
    // A translucent tray under the points.
    Path tray;
    tray.addRoundedRect(4, 4, w - 8, h - 10, 48);
    p.shadow(tray, Color::hex(0x120a30, 0.35f), 8, {0, 4});
    p.fill(tray, vertical(4, h - 6, Color::hex(0x2a1c78, 0.55f), Color::hex(0x1a1050, 0.6f)));
    p.strokeRoundedRect(6, 6, w - 12, h - 14, 46, 3, Color::hex(0xffffff, 0.22f));
}

void drawHomeBackground(Painter& p) {
    constexpr float w = 720, h = 1280;
    const Vec2 c{w / 2, 520};
    p.fillRoundedRect(0, 0, w, h, 0, Paint::radial(c, 900, {{0, Color::hex(0xffb0e0)}, {0.35f, Color::hex(0x9b5cff)},
                                                           {1, Color::hex(0x2a1870)}}));
    // A sunburst behind the hero spinner.
    constexpr int kRays = 20;
    for (int i = 0; i < kRays; i += 2) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kRays, a1 = 2 * kPi * static_cast<float>(i + 1) / kRays;
        Path ray;
        ray.addPolygon({c, {c.x + 1400 * std::cos(a0), c.y + 1400 * std::sin(a0)}, {c.x + 1400 * std::cos(a1), c.y + 1400 * std::sin(a1)}});
        p.fill(ray, Paint::radial(c, 900, Color::hex(0xffffff, 0.22f), Color::hex(0xffffff, 0.02f)));
    }
    drawBokeh(p, w, h, 30, 11u);
    // The spinners in front of it are the start scene's own: they turn.
    // Ground glow under the bottom buttons.
    p.fillCircle({w / 2, h + 200}, 560, Paint::radial({w / 2, h + 200}, 560, Color::hex(0xffffff, 0.3f), Color::hex(0xffffff, 0)));
}

void drawBanner(Painter& p, float w, float h) {
    // The title banner: a ribbon with folded ends; the title text goes on it.
    const Color base = Color::hex(0xff5a7a);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 6.0f : w - 6.0f;
        Path end;
        end.addPolygon({{x, 40}, {x + side * -70, 40}, {x + side * -70, h - 24}, {x, h - 24}, {x + side * -24, (40 + h - 24) / 2}});
        p.fill(end, base.shade(-0.35f));
    }
    Path band;
    band.moveTo({50, 22}).quadTo({w / 2, 4}, {w - 50, 22}).lineTo({w - 50, h - 40}).quadTo({w / 2, h - 58}, {50, h - 40}).close();
    p.shadow(band, Color::hex(0x3a0020, 0.45f), 8, {0, 4});
    p.fill(band, vertical(10, h - 40, base.shade(0.3f), base.shade(-0.15f)));
    p.stroke(band, 3, Color::hex(0xffffff, 0.6f));
    p.highlight(band, {w / 2, 30}, w * 0.4f, 20, 0.4f);
    for (const float x : {70.0f, w - 70}) twinkle(p, {x, 26}, 14, Color::hex(0xffffff, 1));
}

// Promotional pictures: little scenes from the game in a rounded frame, drawn on a
// 560 x 320 frame and scaled to the size they are registered at.
constexpr float kPromoDrawnWidth = 560;
void drawPromo(Painter& p, int which) {
    constexpr float w = kPromoDrawnWidth, h = 320;
    Path frame;
    frame.addRoundedRect(0, 0, w, h, 32);
    const uint32_t tops[] = {0x5b3fc4, 0xff6fa8, 0x2ec4b6};
    const uint32_t bottoms[] = {0x2a7fc9, 0x8f5cff, 0x1d5fae};
    p.fill(frame, vertical(0, h, Color::hex(tops[which]), Color::hex(bottoms[which])));
    p.save();
    p.clipTo(frame);
    drawBokeh(p, w, h, 14, 3u + static_cast<unsigned>(which));
    p.fillCircle({w / 2, h / 2}, 260, Paint::radial({w / 2, h / 2}, 260, Color::hex(0xffffff, 0.3f), Color::hex(0xffffff, 0)));
    auto place = [&p](float x, float y, float size, auto draw) {
        p.save();
        p.translate(x, y);
        p.scale(size);
        draw();
        p.restore();
    };
    if (which == 0) {
        // Two spinners about to merge into a better one.
        place(40, 110, 1.3f, [&] { drawSpinner(p, 5); });
        place(380, 110, 1.3f, [&] { drawSpinner(p, 5); });
        place(190, 50, 1.8f, [&] { drawSpinner(p, 6); });
        for (const float x : {200.0f, 360.0f}) twinkle(p, {x, 250}, 16, Color::hex(0xffffff, 1));
    } else if (which == 1) {
        // Gift boxes raining coins.
        place(60, 120, 1.5f, [&] { drawBox(p, true); });
        place(370, 120, 1.5f, [&] { drawBox(p, false); });
        for (int i = 0; i < 7; ++i) {
            const float x = 180 + 30 * static_cast<float>(i), y = 60 + 35 * static_cast<float>((i * 3) % 5);
            coinFace(p, {x, y}, 20);
        }
    } else {
        // The rarest spinners side by side.
        place(20, 110, 1.4f, [&] { drawSpinner(p, 30); });
        place(386, 110, 1.4f, [&] { drawSpinner(p, 35); });
        place(175, 40, 1.9f, [&] { drawSpinner(p, 39); });
    }
    p.restore();
    p.clearClip();
    p.strokeRoundedRect(2, 2, w - 4, h - 4, 30, 4, Color::hex(0xffffff, 0.85f));
}

} // namespace

void registerSceneArt(render::SpriteCatalogue& catalogue) {
    addSprite(catalogue, sprites::kSlot, static_cast<int>(kSlotW), static_cast<int>(kSlotH), 0, [](Painter& p) { drawSlot(p, false); });
    addSprite(catalogue, sprites::kSlotLit, static_cast<int>(kSlotW), static_cast<int>(kSlotH), 0, [](Painter& p) { drawSlot(p, true); });
    addSprite(catalogue, sprites::kGameBackground, 720, 1280, 0, drawGameBackground);
    addSprite(catalogue, sprites::kBoardBackground, 200, 200, 70, [](Painter& p) { drawBoardBackground(p, 200, 200); });
    addSprite(catalogue, sprites::kHomeBackground, 720, 1280, 0, drawHomeBackground);
    addSprite(catalogue, sprites::kLogo, 560, 170, 0, [](Painter& p) { drawBanner(p, 560, 170); });
    for (int i = 1; i <= sprites::kPromoCount; ++i)
        addSprite(catalogue, sprites::kPromoPrefix + std::to_string(i), sprites::kPromoWidth, sprites::kPromoHeight, 0,
                  [i](Painter& p) {
                      p.scale(static_cast<float>(sprites::kPromoWidth) / kPromoDrawnWidth);
                      drawPromo(p, i - 1);
                  });
}

} // namespace content::art
