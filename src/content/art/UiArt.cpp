#include "content/art/UiArt.h"

#include <cmath>
#include <numbers>

#include "content/art/ArtKit.h"
#include "content/art/SpriteNames.h"

namespace content::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void drawPanel(Painter& p, float w, float h) {
    // A window: a violet frame around a warm cream inside.
    raisedRect(p, 4, 4, w - 8, h - 10, 40, vertical(4, h - 6, Color::hex(0x9b7bff), Color::hex(0x5b3bd6)),
               Color::hex(0x120a30, 0.45f));
    p.strokeRoundedRect(5.5f, 5.5f, w - 11, h - 13, 38.5f, 2, Color::hex(0xffffff, 0.35f));
    Path inside;
    inside.addRoundedRect(16, 16, w - 32, h - 36, 30);
    p.fill(inside, vertical(16, h - 20, Color::hex(0xfffaf0), Color::hex(0xf3e6cf)));
    p.strokeRoundedRect(16, 16, w - 32, h - 36, 30, 2.5f, Color::hex(0x3d22a8, 0.35f));
}

void drawHeader(Painter& p, float w, float h) {
    // A ribbon for a window's title; its folded tails fit inside the nine-slice border.
    const Color base = Color::hex(0xff8a3d);
    for (const float side : {-1.0f, 1.0f}) {
        const float outer = side < 0 ? 2.0f : w - 2, inner = side < 0 ? 30.0f : w - 30;
        Path tail;
        tail.addPolygon({{inner, 20}, {outer, 20}, {outer + side * -12, (20 + h - 6) / 2}, {outer, h - 6}, {inner, h - 6}});
        p.fill(tail, vertical(20, h - 6, base.shade(-0.25f), base.shade(-0.45f)));
    }
    const Path band = raisedRect(p, 14, 4, w - 28, h - 20, 18, vertical(4, h - 16, base.shade(0.3f), base.shade(-0.15f)),
                                 Color::hex(0x5a1e00, 0.4f));
    p.strokeRoundedRect(19, 9, w - 38, h - 30, 13, 2, Color::hex(0xffffff, 0.55f));
    p.highlight(band, {w / 2, 14}, w * 0.45f, 10, 0.45f);
}

void drawRow(Painter& p, float w, float h) {
    // A store row: a soft card.
    raisedRect(p, 4, 3, w - 8, h - 9, 26, vertical(3, h - 6, Color::hex(0xffffff), Color::hex(0xeee6ff)), Color::hex(0x3a2a70, 0.3f));
    p.strokeRoundedRect(4, 3, w - 8, h - 9, 26, 2, Color::hex(0x8f74e6, 0.6f));
}

void drawCoinBar(Painter& p, float w, float h) {
    // The balance sits in a dark glassy pill.
    Path pill;
    pill.addRoundedRect(2, 4, w - 4, h - 8, (h - 8) / 2);
    p.fill(pill, vertical(4, h - 4, Color::hex(0x1d1446, 0.75f), Color::hex(0x2d2070, 0.75f)));
    p.stroke(pill, 2.5f, Color::hex(0xffffff, 0.35f));
    p.highlight(pill, {w / 2, 10}, w * 0.45f, 8, 0.18f);
}

void drawButton(Painter& p, float w, float h, Color base) { glossyPill(p, 4, 4, w - 8, h - 8, 38, base); }

void drawCloseButton(Painter& p) {
    glossyDisc(p, {36, 35}, 31, Color::hex(0xff4d5e));
    for (const float s : {-1.0f, 1.0f}) {
        p.line({36 - 11, 34 - 11 * s}, {36 + 11, 34 + 11 * s}, 10, Color::hex(0x8a0f1d, 0.55f));
        p.line({36 - 11, 33 - 11 * s}, {36 + 11, 33 + 11 * s}, 7, Color::hex(0xffffff));
    }
}

void drawStoreButton(Painter& p) {
    // A shopping bag on an orange disc.
    glossyDisc(p, {60, 59}, 54, Color::hex(0xff9f1c));
    Path bag;
    bag.addPolygon({{36, 50}, {84, 50}, {88, 92}, {32, 92}});
    p.shadow(bag, Color::hex(0x6b2f00, 0.4f), 4, {0, 2});
    p.fill(bag, vertical(50, 92, Color::hex(0xffffff), Color::hex(0xffe7c2)));
    Path handle;
    handle.moveTo({47, 58}).lineTo({47, 46}).arcTo({60, 46}, 13, 13, kPi, 2 * kPi).lineTo({73, 58});
    p.stroke(handle, 5, Color::hex(0xffffff), false);
    p.fillCircle({47, 59}, 3.5f, Color::hex(0xc96a00));
    p.fillCircle({73, 59}, 3.5f, Color::hex(0xc96a00));
    coinFace(p, {60, 76}, 11);
}

void drawVideoButton(Painter& p) {
    // A film clapper with a play mark: watching a video.
    glossyDisc(p, {60, 59}, 54, Color::hex(0xe0409a));
    Path screen;
    screen.addRoundedRect(30, 40, 60, 44, 9);
    p.shadow(screen, Color::hex(0x4a0030, 0.4f), 4, {0, 2});
    p.fill(screen, vertical(40, 84, Color::hex(0xffffff), Color::hex(0xffdcef)));
    Path play;
    play.addPolygon({{53, 51}, {71, 62}, {53, 73}});
    p.stroke(play, 4, Color::hex(0xe0409a));
    p.fill(play, Color::hex(0xe0409a));
    twinkle(p, {88, 36}, 9, Color::hex(0xffffff, 1));
}

void drawSettingsButton(Painter& p) {
    glossyDisc(p, {48, 47}, 43, Color::hex(0x3a86ff));
    Path gear;
    std::vector<Vec2> outline;
    constexpr int kTeeth = 8, kSteps = 96;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSteps;
        const float tooth = std::cos(a * kTeeth) > 0.2f ? 22.0f : 16.0f;
        outline.push_back({48 + tooth * std::cos(a), 46 + tooth * std::sin(a)});
    }
    gear.addPolygon(outline);
    gear.addCircle({48, 46}, 7).reverseLast();
    p.shadow(gear, Color::hex(0x0a2a6b, 0.4f), 3, {0, 2});
    p.fill(gear, Color::hex(0xffffff));
}

void drawBarBack(Painter& p, float w, float h) {
    Path track;
    // Corner radii stay inside the nine-slice border.
    track.addRoundedRect(1, 1, w - 2, h - 2, 14);
    p.fill(track, vertical(1, h - 1, Color::hex(0x1d1446, 0.85f), Color::hex(0x3a2d80, 0.85f)));
    p.stroke(track, 2, Color::hex(0xffffff, 0.55f));
}

void drawBarFill(Painter& p, float w, float h, Color base) {
    Path fill;
    fill.addRoundedRect(4, 4, w - 8, h - 8, 12);
    p.fill(fill, vertical(4, h - 4, base.shade(0.4f), base.shade(-0.15f)));
    p.highlight(fill, {w / 2, 9}, w * 0.5f, 5, 0.6f);
}

void drawToggle(Painter& p, bool on) {
    const Color base = on ? Color::hex(0x4cd964) : Color::hex(0xa7adbf);
    Path track;
    track.addRoundedRect(3, 5, 98, 46, 23);
    p.fill(track, vertical(5, 51, base.shade(-0.2f), base.shade(0.15f)));
    p.stroke(track, 2, base.shade(-0.45f));
    const Vec2 knob{on ? 77.0f : 27.0f, 27};
    Path disc;
    disc.addCircle(knob, 20);
    p.shadow(disc, Color::hex(0x000000, 0.35f), 4, {0, 2});
    p.fillCircle(knob, 20, vertical(7, 47, Color::hex(0xffffff), Color::hex(0xdfe3ee)));
}

void drawKnob(Painter& p) {
    Path disc;
    disc.addCircle({26, 25}, 21);
    p.shadow(disc, Color::hex(0x000000, 0.4f), 4, {0, 2});
    p.fillCircle({26, 25}, 21, vertical(4, 46, Color::hex(0xffffff), Color::hex(0xd4d9e6)));
    p.fillCircle({26, 25}, 9, Paint::radial({24, 23}, 11, Color::hex(0xffc94d), Color::hex(0xff8a00)));
}

} // namespace

void registerUiArt(render::SpriteCatalogue& catalogue) {
    addSprite(catalogue, sprites::kPanel, 200, 200, 60, [](Painter& p) { drawPanel(p, 200, 200); });
    addSprite(catalogue, sprites::kPanelHeader, 200, 90, 44, [](Painter& p) { drawHeader(p, 200, 90); });
    addSprite(catalogue, sprites::kRow, 200, 140, 40, [](Painter& p) { drawRow(p, 200, 140); });
    addSprite(catalogue, sprites::kCoinBar, 200, 64, 30, [](Painter& p) { drawCoinBar(p, 200, 64); });
    addSprite(catalogue, sprites::kButtonGreen, 200, 90, 44, [](Painter& p) { drawButton(p, 200, 90, Color::hex(0x3ccf4e)); });
    addSprite(catalogue, sprites::kButtonOrange, 200, 90, 44, [](Painter& p) { drawButton(p, 200, 90, Color::hex(0xff9f1c)); });
    addSprite(catalogue, sprites::kButtonBlue, 200, 90, 44, [](Painter& p) { drawButton(p, 200, 90, Color::hex(0x3a86ff)); });
    addSprite(catalogue, sprites::kButtonGrey, 200, 90, 44, [](Painter& p) { drawButton(p, 200, 90, Color::hex(0xa7adbf)); });
    addSprite(catalogue, sprites::kButtonClose, 72, 72, 0, drawCloseButton);
    addSprite(catalogue, sprites::kButtonStore, 120, 120, 0, drawStoreButton);
    addSprite(catalogue, sprites::kButtonVideo, 120, 120, 0, drawVideoButton);
    addSprite(catalogue, sprites::kButtonSettings, 96, 96, 0, drawSettingsButton);
    addSprite(catalogue, sprites::kBarBack, 120, 36, 16, [](Painter& p) { drawBarBack(p, 120, 36); });
    addSprite(catalogue, sprites::kBarFill, 120, 36, 16, [](Painter& p) { drawBarFill(p, 120, 36, Color::hex(0x5fd35b)); });
    addSprite(catalogue, sprites::kBarFillGold, 120, 36, 16, [](Painter& p) { drawBarFill(p, 120, 36, Color::hex(0xffb703)); });
    addSprite(catalogue, sprites::kToggleOn, 104, 56, 0, [](Painter& p) { drawToggle(p, true); });
    addSprite(catalogue, sprites::kToggleOff, 104, 56, 0, [](Painter& p) { drawToggle(p, false); });
    addSprite(catalogue, sprites::kSliderKnob, 52, 52, 0, drawKnob);
    addSprite(catalogue, sprites::kShade, 8, 8, 0, [](Painter& p) { p.fillRoundedRect(0, 0, 8, 8, 0, Color::hex(0x0a0620, 0.65f)); });
    addSprite(catalogue, sprites::kWhite, 8, 8, 0, [](Painter& p) { p.fillRoundedRect(0, 0, 8, 8, 0, Color::hex(0xffffff)); });
}

} // namespace content::art
