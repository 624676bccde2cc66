#include "content/art/BoxArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/SpriteNames.h"

namespace content::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct BoxLook {
    Color body;
    Color band;     // tape or ribbon
    bool gift = false;
};

const BoxLook kCardboard{Color::hex(0xd99a5b), Color::hex(0xf6dca6), false};
const BoxLook kGift{Color::hex(0xf0436a), Color::hex(0xffd34d), true};

// Box geometry around a centre line `cx`, standing on `base`.
constexpr float kBodyW = 78, kBodyH = 52, kLidW = 90, kLidH = 22;

void drawBow(Painter& p, Vec2 knot, Color band) {
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        Path loop;
        loop.moveTo(knot)
            .cubicTo({knot.x + s * 10, knot.y - 26}, {knot.x + s * 30, knot.y - 20}, {knot.x + s * 22, knot.y - 4})
            .quadTo({knot.x + s * 14, knot.y + 2}, knot)
            .close();
        p.fill(loop, vertical(knot.y - 24, knot.y + 2, band.shade(0.35f), band.shade(-0.25f)));
        p.stroke(loop, 1.4f, band.shade(-0.45f));
        Path tail;
        tail.moveTo(knot).lineTo({knot.x + s * 14, knot.y + 16}).lineTo({knot.x + s * 8, knot.y + 17}).lineTo(knot).close();
        p.fill(tail, band.shade(-0.15f));
    }
    p.fillCircle(knot, 6, Paint::radial({knot.x - 2, knot.y - 2}, 8, band.shade(0.5f), band.shade(-0.3f)));
}

void drawBody(Painter& p, const BoxLook& look, float cx, float base) {
    const float x = cx - kBodyW / 2, y = base - kBodyH;
    Path body;
    body.addRoundedRect(x, y, kBodyW, kBodyH, 6);
    p.shadow(body, Color::hex(0x1b1440, 0.4f), 6, {0, 3});
    p.fill(body, Paint::linear({x, 0}, {x + kBodyW, 0},
                               {{0, look.body.shade(-0.12f)}, {0.5f, look.body.shade(0.08f)}, {1, look.body.shade(-0.3f)}}));
    // Shade under the lid and a rim at the bottom give depth.
    p.save();
    p.clipTo(body);
    p.fillRoundedRect(x, y, kBodyW, 9, 0, vertical(y, y + 9, look.body.shade(-0.5f).withAlpha(0.6f), look.body.withAlpha(0)));
    p.fillRoundedRect(x, base - 6, kBodyW, 6, 0, look.body.shade(-0.35f));
    const float bw = look.gift ? 14 : 16;
    p.fillRoundedRect(cx - bw / 2, y, bw, kBodyH, 0, vertical(y, base, look.band.shade(0.2f), look.band.shade(-0.2f)));
    if (look.gift) {
        p.fillRoundedRect(cx - bw / 2 + 2, y, 3, kBodyH, 0, Color::hex(0xffffff, 0.45f));
    } else {
        // Cardboard seams.
        p.line({x + 10, y + 16}, {x + 10, base - 12}, 1.4f, look.body.shade(-0.3f).withAlpha(0.5f));
        p.line({x + kBodyW - 10, y + 16}, {x + kBodyW - 10, base - 12}, 1.4f, look.body.shade(-0.3f).withAlpha(0.5f));
    }
    p.restore();
    p.clearClip();
    p.stroke(body, 1.6f, look.body.shade(-0.5f));
    if (!look.gift) {
        // A star sticker on the front.
        roundStar(p, {cx + 22, y + 30}, 10, Color::hex(0xffc93c));
    }
}

void drawLid(Painter& p, const BoxLook& look, float cx, float top) {
    const float x = cx - kLidW / 2;
    Path lid;
    lid.addRoundedRect(x, top, kLidW, kLidH, 7);
    p.shadow(lid, Color::hex(0x1b1440, 0.35f), 5, {0, 3});
    p.fill(lid, vertical(top, top + kLidH, look.body.shade(0.3f), look.body.shade(-0.15f)));
    p.save();
    p.clipTo(lid);
    const float bw = look.gift ? 14 : 16;
    p.fillRoundedRect(cx - bw / 2, top, bw, kLidH, 0, vertical(top, top + kLidH, look.band.shade(0.35f), look.band.shade(-0.1f)));
    p.restore();
    p.clearClip();
    p.stroke(lid, 1.6f, look.body.shade(-0.5f));
    p.highlight(lid, {cx, top + 4}, kLidW * 0.45f, 6, 0.5f);
    if (look.gift) drawBow(p, {cx, top + 1}, look.band);
}

// A closed box in a kBoxSize square.
void drawClosedBox(Painter& p, const BoxLook& look) {
    const float cx = kBoxSize / 2.0f, base = 102;
    p.fillEllipse({cx, base}, 44, 6, Color::hex(0x140c30, 0.25f));
    drawBody(p, look, cx, base);
    drawLid(p, look, cx, base - kBodyH - 14);
    twinkle(p, {cx - 34, base - 66}, 9, Color::hex(0xffffff, 0.9f));
}

void drawBurst(Painter& p, Vec2 c, float radius, float strength, float turn) {
    if (strength <= 0) return;
    p.fillCircle(c, radius, Paint::radial(c, radius, {{0, Color::hex(0xffffff, strength)},
                                                       {0.35f, Color::hex(0xfff1a8, 0.8f * strength)},
                                                       {1, Color::hex(0xffd24d, 0)}}));
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float a = turn + 2 * kPi * static_cast<float>(i) / kRays;
        const float len = radius * (i % 2 == 0 ? 1.1f : 0.8f);
        Path ray;
        ray.addPolygon({{c.x + 6 * std::cos(a - 0.5f), c.y + 6 * std::sin(a - 0.5f)},
                        {c.x + len * std::cos(a), c.y + len * std::sin(a)},
                        {c.x + 6 * std::cos(a + 0.5f), c.y + 6 * std::sin(a + 0.5f)}});
        p.fill(ray, Paint::radial(c, len, Color::hex(0xffffff, 0.9f * strength), Color::hex(0xfff1a8, 0)));
    }
}

// Frame `frame` (1..10) of the opening: the lid lifts and flies off, light pours out, the box fades into it.
void drawOpening(Painter& p, int frame) {
    const float t = static_cast<float>(frame - 1) / (kOpenBoxFrames - 1);  // 0..1
    const float cx = kOpenBoxSize / 2.0f, base = kOpenBoxSize / 2.0f + 47;
    const float boxFade = std::clamp(1.6f - 2.0f * t, 0.0f, 1.0f);
    const float light = std::sin(std::min(1.0f, t * 1.3f) * kPi * 0.5f + 0.05f) * (1.0f - std::max(0.0f, t - 0.75f) * 3.2f);
    const float lift = 40 * std::min(1.0f, t * 1.8f);
    drawBurst(p, {cx, base - kBodyH - 4}, 28 + 50 * t, light, t * 0.8f);
    if (boxFade > 0) {
        // The box squashes as the lid pops, then shrinks away into the light.
        const float squash = frame == 2 ? 0.92f : 1.0f;
        const float shrink = 1.0f - 0.5f * std::max(0.0f, t - 0.4f);
        p.save();
        p.translate(cx, base);
        p.scale(shrink);
        p.translate(-cx, -base);
        p.fillEllipse({cx, base}, 44, 6, Color::hex(0x140c30, 0.25f * boxFade));
        if (frame > 1) {
            // With the lid up, the inside shows above the front wall, lit from within.
            const float top = base - kBodyH;
            p.fillRoundedRect(cx - kBodyW / 2 + 3, top - 9, kBodyW - 6, 16, 5,
                              vertical(top - 9, top + 7, kCardboard.body.shade(-0.2f), kCardboard.body.shade(-0.6f)));
        }
        drawBody(p, kCardboard, cx, base);
        if (frame > 1)
            p.fillCircle({cx, base - kBodyH - 2}, 34, Paint::radial({cx, base - kBodyH - 2}, 34, Color::hex(0xfffbe0, 0.9f * light),
                                                                    Color::hex(0xffe27a, 0)));
        p.save();
        const float lidTop = base - kBodyH - 14 * squash - lift;
        const Vec2 pivot{cx, lidTop + kLidH / 2};
        p.translate(pivot.x - 26 * t, pivot.y);
        p.rotate(-0.9f * std::min(1.0f, t * 1.5f));
        p.translate(-pivot.x, -pivot.y);
        drawLid(p, kCardboard, cx, lidTop);
        p.restore();
        p.restore();
    }
    // Sparkles flying outwards.
    for (int i = 0; i < 6; ++i) {
        const float a = -kPi / 2 + (static_cast<float>(i) - 2.5f) * 0.55f;
        const float d = 18 + 44 * t;  // they stay inside the frame
        const float alpha = std::clamp(1.2f - t, 0.0f, 1.0f) * std::clamp(t * 4, 0.0f, 1.0f);
        if (alpha > 0) twinkle(p, {cx + d * std::cos(a), base - kBodyH + d * std::sin(a)}, 7 + 3 * static_cast<float>(i % 2),
                               Color::hex(0xffffff, alpha));
    }
    // Fading the box is done by covering it with light: pictures here are drawn opaque.
    if (boxFade < 1) {
        p.fillCircle({cx, base - 30}, 60, Paint::radial({cx, base - 30}, 60, Color::hex(0xfffbe6, (1 - boxFade) * light),
                                                        Color::hex(0xfff1a8, 0)));
    }
}

} // namespace

void drawBox(Painter& p, bool gift) { drawClosedBox(p, gift ? kGift : kCardboard); }

void registerBoxArt(render::SpriteCatalogue& catalogue) {
    addSprite(catalogue, sprites::kBox, kBoxSize, kBoxSize, 0, [](Painter& p) { drawBox(p, false); });
    addSprite(catalogue, sprites::kGiftBox, kBoxSize, kBoxSize, 0, [](Painter& p) { drawBox(p, true); });
    for (int frame = 1; frame <= kOpenBoxFrames; ++frame)
        addSprite(catalogue, "openbox_" + std::to_string(frame), kOpenBoxSize, kOpenBoxSize, 0,
                  [frame](Painter& p) { drawOpening(p, frame); });
}

} // namespace content::art
