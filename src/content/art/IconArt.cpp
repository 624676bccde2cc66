#include "content/art/IconArt.h"

#include <cmath>
#include <numbers>

#include "content/art/ArtKit.h"
#include "content/art/SpriteNames.h"

namespace content::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 polar(Vec2 c, float angle, float distance) { return {c.x + distance * std::cos(angle), c.y + distance * std::sin(angle)}; }

void drawLock(Painter& p) {
    // Shackle, then the body over it.
    Path shackle;
    shackle.moveTo({16, 32}).lineTo({16, 22}).arcTo({28, 22}, 12, 12, kPi, 2 * kPi).lineTo({40, 32});
    p.stroke(shackle, 7.5f, Color::hex(0x5b6478), false);
    p.stroke(shackle, 4.5f, vertical(8, 32, Color::hex(0xeef2f8), Color::hex(0x9aa5b8)), false);
    Path body;
    body.addRoundedRect(6, 28, 44, 32, 8);
    p.shadow(body, Color::hex(0x1b1440, 0.4f), 4, {0, 2});
    p.fill(body, vertical(28, 60, Color::hex(0xffd860), Color::hex(0xe08a00)));
    p.stroke(body, 1.5f, Color::hex(0xa05a00));
    p.highlight(body, {28, 33}, 20, 6, 0.55f);
    p.fillCircle({28, 41}, 4.5f, Color::hex(0x6b3a00));
    p.fillRoundedRect(26, 42, 4, 10, 2, Color::hex(0x6b3a00));
}

void drawHand(Painter& p) {
    // A cartoon pointing hand, finger up and to the left, with a white cuff.
    const Color skin = Color::hex(0xffd3b0), line = Color::hex(0x8a4b2a);
    Path finger;
    finger.moveTo({30, 48}).lineTo({24, 14}).quadTo({24, 4}, {32, 4}).quadTo({40, 4}, {40, 14}).lineTo({44, 42}).close();
    Path palm;
    palm.moveTo({28, 44})
        .quadTo({44, 34}, {56, 40})
        .quadTo({64, 38}, {68, 46})
        .quadTo({76, 46}, {78, 56})
        .quadTo({82, 76}, {70, 88})
        .lineTo({42, 92})
        .quadTo({26, 80}, {22, 64})
        .quadTo({20, 50}, {28, 44})
        .close();
    Path hand = palm;
    for (const auto& c : finger.contours()) {
        hand.addPolygon(c);
    }
    p.shadow(hand, Color::hex(0x1b1440, 0.35f), 5, {2, 3});
    p.stroke(hand, 4, line);
    p.fill(palm, Paint::radial({44, 56}, 40, skin.shade(0.3f), skin.shade(-0.08f)));
    p.fill(finger, vertical(4, 48, skin.shade(0.35f), skin));
    // The thumb folded across the palm.
    p.save();
    p.translate(30, 64);
    p.rotate(-0.5f);
    Path thumb;
    thumb.addEllipse({0, 0}, 15, 8);
    p.stroke(thumb, 3.5f, line);
    p.fill(thumb, vertical(-8, 8, skin.shade(0.35f), skin.shade(-0.05f)));
    p.restore();
    // Knuckle creases and the nail.
    p.line({50, 44}, {52, 52}, 2, line.withAlpha(0.6f));
    p.line({62, 45}, {64, 53}, 2, line.withAlpha(0.6f));
    p.fillRoundedRect(28, 8, 9, 9, 4, Color::hex(0xffffff, 0.55f));
    Path cuff;
    cuff.addPolygon({{38, 88}, {72, 84}, {76, 98}, {42, 102}});
    p.fill(cuff, vertical(84, 102, Color::hex(0xffffff), Color::hex(0xc8d4ea)));
    p.stroke(cuff, 2, Color::hex(0x6b7898));
}

void drawTrash(Painter& p) {
    const Color metal = Color::hex(0x8fa2c0);
    Path can;
    can.addPolygon({{20, 34}, {80, 34}, {74, 104}, {26, 104}});
    p.shadow(can, Color::hex(0x1b1440, 0.4f), 6, {0, 3});
    p.fill(can, Paint::linear({20, 0}, {80, 0}, {{0, metal.shade(-0.2f)}, {0.4f, metal.shade(0.45f)}, {1, metal.shade(-0.35f)}}));
    for (int i = 0; i < 3; ++i) {
        const float x = 36 + 14 * static_cast<float>(i);
        p.line({x, 44}, {x + (static_cast<float>(i) - 1) * 1.5f, 94}, 5, metal.shade(-0.3f));
        p.line({x - 1, 44}, {x - 1 + (static_cast<float>(i) - 1) * 1.5f, 94}, 1.5f, Color::hex(0xffffff, 0.5f));
    }
    p.stroke(can, 1.6f, metal.shade(-0.55f));
    // The lid sits slightly open.
    p.save();
    p.translate(50, 30);
    p.rotate(-0.12f);
    p.translate(-50, -30);
    p.fillRoundedRect(14, 22, 72, 12, 5, vertical(22, 34, metal.shade(0.5f), metal.shade(-0.2f)));
    p.strokeRoundedRect(14, 22, 72, 12, 5, 1.6f, metal.shade(-0.55f));
    p.fillRoundedRect(40, 13, 20, 10, 4, metal.shade(-0.1f));
    p.strokeRoundedRect(40, 13, 20, 10, 4, 1.6f, metal.shade(-0.55f));
    p.restore();
}

void drawLight(Painter& p, float size) {
    // The merge flash: a warm glow with soft rays.
    const Vec2 c{size / 2, size / 2};
    const float r = size / 2;
    p.fillCircle(c, r, Paint::radial(c, r, {{0, Color::hex(0xffffff, 1)}, {0.25f, Color::hex(0xfff3b0, 0.85f)},
                                             {0.6f, Color::hex(0xffc94d, 0.3f)}, {1, Color::hex(0xff9f1c, 0)}}));
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8 + 0.2f;
        Path ray;
        ray.addPolygon({polar(c, a - 0.18f, r * 0.15f), polar(c, a, r), polar(c, a + 0.18f, r * 0.15f)});
        p.fill(ray, Paint::radial(c, r, Color::hex(0xffffff, 0.9f), Color::hex(0xffffff, 0)));
    }
    twinkle(p, c, r * 0.45f, Color::hex(0xffffff, 1));
}

void drawRays(Painter& p, float size) {
    // Rays that turn behind a newly found spinner.
    const Vec2 c{size / 2, size / 2};
    const float r = size / 2;
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRays;
        Path ray;
        ray.addPolygon({c, polar(c, a - 0.1f, r), polar(c, a + 0.1f, r)});
        p.fill(ray, Paint::radial(c, r, Color::hex(0xfff6c0, 0.85f), Color::hex(0xffd24d, 0)));
    }
    p.fillCircle(c, r * 0.5f, Paint::radial(c, r * 0.5f, Color::hex(0xffffff, 0.9f), Color::hex(0xfff1a8, 0)));
}

void drawQuestion(Painter& p) {
    // A glowing question mark in a disc: the spinner still to be revealed.
    const Vec2 c{55, 55};
    p.fillCircle(c, 50, Paint::radial(c, 50, Color::hex(0x8f5cff, 0.9f), Color::hex(0x3a1d8a, 0.0f)));
    glossyDisc(p, c, 36, Color::hex(0x7b4dff));
    Path hook;
    hook.moveTo({43, 45}).arcTo({55, 44}, 12, 12, kPi, 2.1f * kPi).quadTo({56, 54}, {55, 62});
    p.stroke(hook, 10, Color::hex(0x2c1470), false);
    p.stroke(hook, 7, Color::hex(0xffffff), false);
    p.fillCircle({55, 75}, 5.5f, Color::hex(0x2c1470));
    p.fillCircle({55, 75}, 4, Color::hex(0xffffff));
}

void drawBang(Painter& p) {
    // The red badge that says something in the store can be afforded.
    const Vec2 c{18, 18};
    p.fillCircle({18, 19.5f}, 16, Color::hex(0x8a0f1d, 0.5f));
    p.fillCircle(c, 16, Color::hex(0xffffff));
    p.fillCircle(c, 14, vertical(4, 32, Color::hex(0xff6b6b), Color::hex(0xd61f2f)));
    p.fillRoundedRect(15.5f, 8, 5, 13, 2.5f, Color::hex(0xffffff));
    p.fillCircle({18, 26}, 2.7f, Color::hex(0xffffff));
}

void drawVideoIcon(Painter& p) {
    // A small camera for the corner of a button that plays a video first.
    const Color ink = Color::hex(0xffffff);
    Path body;
    body.addRoundedRect(3, 9, 34, 26, 7);
    p.shadow(body, Color::hex(0x000000, 0.35f), 3, {0, 1.5f});
    p.fill(body, ink);
    Path lens;
    lens.addPolygon({{37, 17}, {51, 9}, {51, 35}, {37, 27}});
    p.stroke(lens, 3, ink);
    p.fill(lens, ink);
    Path play;
    play.addPolygon({{16, 15}, {26, 22}, {16, 29}});
    p.fill(play, Color::hex(0xe0409a));
}

void drawMusicIcon(Painter& p) {
    const Color ink = Color::hex(0xffffff);
    Path note;
    note.addPolygon({{20, 12}, {46, 6}, {46, 12}, {24, 17}});
    p.fill(note, ink);
    p.line({22, 13}, {22, 42}, 4, ink);
    p.line({44, 8}, {44, 37}, 4, ink);
    p.fillEllipse({16, 43}, 8, 6, ink);
    p.fillEllipse({38, 38}, 8, 6, ink);
}

void drawCube(Painter& p) {
    // A little confetti cube seen from a corner: three faces.
    const Vec2 top{20, 4}, left{4, 12}, right{36, 12}, mid{20, 20}, bottomL{4, 30}, bottomR{36, 30}, bottom{20, 38};
    const Color base = Color::hex(0x3fc1ff);
    Path a, b, c;
    a.addPolygon({top, right, mid, left});
    b.addPolygon({left, mid, bottom, bottomL});
    c.addPolygon({mid, right, bottomR, bottom});
    p.fill(a, base.shade(0.45f));
    p.fill(b, base);
    p.fill(c, base.shade(-0.3f));
    Path all;
    all.addPolygon({top, right, bottomR, bottom, bottomL, left});
    p.stroke(all, 1.2f, base.shade(-0.55f));
}

void drawGreyBox(Painter& p) {
    // A locked store row shows this sealed crate instead of its spinner.
    const Color grey = Color::hex(0x9aa3b5);
    Path body;
    body.addRoundedRect(10, 16, 80, 74, 12);
    p.shadow(body, Color::hex(0x1b1440, 0.35f), 5, {0, 3});
    p.fill(body, vertical(16, 90, grey.shade(0.35f), grey.shade(-0.15f)));
    p.stroke(body, 1.6f, grey.shade(-0.5f));
    p.fillRoundedRect(10, 44, 80, 14, 0, grey.shade(-0.2f));
    p.highlight(body, {50, 24}, 36, 8, 0.45f);
    Path mark;
    mark.moveTo({40, 32}).arcTo({50, 32}, 10, 10, kPi, 2.1f * kPi).quadTo({51, 40}, {50, 46});
    p.stroke(mark, 5, Color::hex(0xffffff, 0.85f), false);
    p.fillCircle({50, 55}, 3.2f, Color::hex(0xffffff, 0.85f));
}

void drawCoinPile(Painter& p) {
    // Offline earnings: a heap of coins with a sparkle.
    const Vec2 coins[] = {{30, 70}, {60, 74}, {90, 70}, {44, 56}, {76, 56}, {60, 40}};
    for (const Vec2 c : coins) {
        Path disc;
        disc.addCircle(c, 22);
        p.shadow(disc, Color::hex(0x1b1440, 0.3f), 4, {0, 2});
        coinFace(p, c, 22);
    }
    twinkle(p, {86, 34}, 10, Color::hex(0xffffff, 1));
}

void drawDoubleGold(Painter& p) {
    // The boost effect: a big "x2" over coins.
    drawLight(p, 200);
    coinFace(p, {70, 110}, 34);
    coinFace(p, {100, 90}, 38);
    // "x" and "2" drawn as strokes.
    const Color ink = Color::hex(0xff7b00), face = Color::hex(0xffffff);
    Path cross;
    cross.moveTo({118, 118}).lineTo({138, 142});
    Path cross2;
    cross2.moveTo({138, 118}).lineTo({118, 142});
    Path two;
    two.moveTo({148, 108}).cubicTo({150, 92}, {180, 92}, {178, 110}).quadTo({176, 122}, {150, 146}).lineTo({182, 146});
    for (const Path* path : {&cross, &cross2, &two}) p.stroke(*path, 13, ink, false);
    for (const Path* path : {&cross, &cross2, &two}) p.stroke(*path, 7, face, false);
}

// The chip a spinner's level number sits on: a dark disc with a light rim, readable over any
// spinner colour.
void drawLevelChip(Painter& p) {
    p.fillCircle({20, 21}, 18, Color::hex(0x000000, 0.3f));
    p.fillCircle({20, 20}, 18, Paint::radial({16, 14}, 24, Color::hex(0x5a4fa8), Color::hex(0x231c52)));
    p.strokeCircle({20, 20}, 17, 2.2f, Color::hex(0xffffff, 0.9f));
}

void drawLevelBadge(Painter& p) {
    // The player level sits on this star-shaped badge.
    roundStar(p, {40, 41}, 40, Color::hex(0xffb703));
    p.fillCircle({40, 44}, 17, Paint::radial({36, 38}, 22, Color::hex(0x8a5cff), Color::hex(0x4b24b8)));
    p.strokeCircle({40, 44}, 17, 2, Color::hex(0xffffff, 0.8f));
}

void drawDropper(Painter& p) {
    // The box machine's button: a round pad with a box and a downward arrow.
    glossyDisc(p, {75, 75}, 66, Color::hex(0x2ec4b6));
    p.strokeCircle({75, 75}, 56, 3, Color::hex(0xffffff, 0.35f));
    Path arrow;
    arrow.addPolygon({{62, 22}, {88, 22}, {88, 40}, {100, 40}, {75, 62}, {50, 40}, {62, 40}});
    p.fill(arrow, Color::hex(0xffffff, 0.95f));
    p.fillRoundedRect(48, 72, 54, 38, 6, vertical(72, 110, Color::hex(0xf6c184), Color::hex(0xc98443)));
    p.fillRoundedRect(44, 66, 62, 12, 4, vertical(66, 78, Color::hex(0xffdca8), Color::hex(0xd9a066)));
    p.fillRoundedRect(69, 66, 12, 44, 0, Color::hex(0xf6dca6));
    p.strokeRoundedRect(48, 72, 54, 38, 6, 1.5f, Color::hex(0x7a4a1e));
    p.strokeRoundedRect(44, 66, 62, 12, 4, 1.5f, Color::hex(0x7a4a1e));
}

} // namespace

void registerIconArt(render::SpriteCatalogue& catalogue) {
    addSprite(catalogue, sprites::kCoin, 48, 48, 0, [](Painter& p) { coinFace(p, {24, 23}, 21); });
    addSprite(catalogue, sprites::kCoinPile, 120, 100, 0, drawCoinPile);
    addSprite(catalogue, sprites::kStar, 48, 48, 0, [](Painter& p) { roundStar(p, {24, 25}, 23, Color::hex(0xffc93c)); });
    addSprite(catalogue, sprites::kLock, 56, 64, 0, drawLock);
    addSprite(catalogue, sprites::kHand, 90, 106, 0, drawHand);
    addSprite(catalogue, sprites::kTrash, 100, 110, 0, drawTrash);
    addSprite(catalogue, sprites::kLight, 180, 180, 0, [](Painter& p) { drawLight(p, 180); });
    addSprite(catalogue, sprites::kRays, 400, 400, 0, [](Painter& p) { drawRays(p, 400); });
    addSprite(catalogue, sprites::kSparkle, 32, 32, 0, [](Painter& p) { twinkle(p, {16, 16}, 15, Color::hex(0xffffff, 1)); });
    addSprite(catalogue, sprites::kQuestion, 110, 110, 0, drawQuestion);
    addSprite(catalogue, sprites::kBangMark, 36, 36, 0, drawBang);
    addSprite(catalogue, sprites::kCube, 40, 42, 0, drawCube);
    addSprite(catalogue, sprites::kGreyBox, 100, 100, 0, drawGreyBox);
    addSprite(catalogue, sprites::kDoubleGold, 200, 200, 0, drawDoubleGold);
    addSprite(catalogue, sprites::kLevelBadge, 80, 80, 0, drawLevelBadge);
    addSprite(catalogue, sprites::kLevelChip, 40, 40, 0, drawLevelChip);
    addSprite(catalogue, sprites::kVideoIcon, 54, 44, 0, drawVideoIcon);
    addSprite(catalogue, sprites::kMusicIcon, 54, 52, 0, drawMusicIcon);
    addSprite(catalogue, sprites::kDropper, 150, 150, 0, drawDropper);
}

} // namespace content::art
