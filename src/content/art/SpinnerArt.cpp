#include "content/art/SpinnerArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/art/ArtKit.h"

namespace content::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec2 kCentre{kSpinnerSize / 2.0f, kSpinnerSize / 2.0f};


// Every level has a hue of its own: the 39 levels (and the store's 40th) take evenly spaced
// hues, stepped 17 places round the wheel from one level to the next so neighbours differ
// at a glance and no two levels share a colour scheme.
constexpr int kHueCount = 40;
constexpr int kHueStep = 17;   // shares no factor with the count: every hue is used once

Color hsv(float hue, float saturation, float value) {
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float c = value * saturation, x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1)), m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

float hueOf(int index) { return 360.0f * static_cast<float>((index * kHueStep) % kHueCount) / kHueCount + 4.0f; }

// How a spinner looks: every level picks a different combination.
struct SpinnerLook {
    int tier = 0;        // 0 plain plastic, 1 silver rims, 2 metallic with gems, 3 gold and gems, 4 glowing
    int lobes = 3;
    bool petals = false; // smooth petal outline instead of round weights on arms
    float sharpness = 1; // petal shape: higher is narrower
    bool holes = false;  // weights are rings with a hole
    bool studs = false;  // metal beads in the valleys between lobes
    bool beads = false;  // a ring of small beads around the hub
    int cut = 6;         // gem facets; 0 is a round cabochon
    Color body;
    Color accent;
};

SpinnerLook lookOf(int level) {
    const int index = std::clamp(level, 1, kSpinnerLevels) - 1;
    const int tier = std::min(4, index / 8);
    const int slot = index % 8;
    SpinnerLook look;
    look.tier = tier;
    look.lobes = 3 + tier + (slot >= 4 ? 1 : 0);
    look.petals = tier >= 2 || slot % 2 == 1;
    look.sharpness = tier >= 3 ? 2.2f + 0.4f * static_cast<float>(slot % 3) : 1.0f + 0.3f * static_cast<float>(slot % 3);
    look.holes = slot % 4 >= 2;
    // From the metallic tier on, trimmings take over from the holes as what sets levels apart.
    look.studs = tier >= 2 ? slot % 2 == 1 : (tier == 1 && slot >= 6);
    look.beads = tier >= 2 && slot % 4 >= 2;
    look.cut = slot % 3 == 1 ? 0 : (tier == 2 ? 6 : 8);
    const float hue = hueOf(index);
    look.body = hsv(hue, 0.72f, 0.93f);
    // The weights and gems in the opposite colour, so the body's hue is the one that reads.
    look.accent = hsv(hue + 180.0f, 0.62f, 0.95f);
    return look;
}

float lobeAngle(int i, int lobes) { return -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(lobes); }

Vec2 around(Vec2 c, float angle, float distance) {
    return {c.x + distance * std::cos(angle), c.y + distance * std::sin(angle)};
}

// A thick bar between two points with round ends, wound like the circles.
void addCapsule(Path& path, Vec2 a, Vec2 b, float radius) {
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    path.moveTo(around(a, angle + kPi / 2, radius));
    path.arcTo(a, radius, radius, angle + kPi / 2, angle + 1.5f * kPi);
    path.arcTo(b, radius, radius, angle - kPi / 2, angle + kPi / 2);
    path.close();
}

struct Geometry {
    float distance;   // centre to lobe centre
    float lobeRadius; // size of the weights
    float hubRadius;
};

Geometry geometryOf(const SpinnerLook& look) {
    const float n = static_cast<float>(look.lobes);
    Geometry g;
    g.distance = look.lobes <= 4 ? 31.0f : (look.lobes <= 6 ? 33.0f : 34.0f);
    // Weights shrink as lobes crowd, staying clear of each other.
    g.lobeRadius = std::min(17.5f, g.distance * std::sin(kPi / n) * 0.82f);
    g.hubRadius = 15.0f;
    return g;
}

// The spinner's outline, grown by `grow` design units.
Path outlineOf(const SpinnerLook& look, const Geometry& g, float grow, float turn = 0) {
    Path path;
    if (look.petals) {
        // A smooth union of the hub and the weights, traced from the centre: rounded fillets
        // between lobes, and pointed tips on the richest ones.
        const float hub = g.hubRadius + 3 + grow, lobe = g.lobeRadius + 2 + grow;
        const float smooth = 2.0f + 0.8f * look.sharpness;
        std::vector<Vec2> points;
        constexpr int kSamples = 360;
        for (int i = 0; i < kSamples; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSamples;
            float sum = std::exp(hub / smooth);
            for (int k = 0; k < look.lobes; ++k) {
                const float offset = a - lobeAngle(k, look.lobes) - turn;
                const float across = g.distance * std::sin(offset), along = g.distance * std::cos(offset);
                if (std::abs(across) >= lobe || along <= 0) continue;
                float reach = along + std::sqrt(lobe * lobe - across * across);
                if (look.tier >= 3) reach += look.sharpness * 1.8f * std::pow(std::max(0.0f, std::cos(offset)), 400.0f);
                sum += std::exp(reach / smooth);
            }
            points.push_back(around(kCentre, a, smooth * std::log(sum)));
        }
        path.addPolygon(points);
        return path;
    }
    path.addCircle(kCentre, g.hubRadius + 9 + grow);
    for (int i = 0; i < look.lobes; ++i) {
        const Vec2 at = around(kCentre, lobeAngle(i, look.lobes) + turn, g.distance);
        path.addCircle(at, g.lobeRadius + 2 + grow);
        addCapsule(path, kCentre, at, g.lobeRadius * 0.62f + grow);
    }
    return path;
}

Paint metallic(Color base, float from, float to) {
    return Paint::linear({from, from}, {to, to},
                         {{0, base.shade(0.6f)}, {0.35f, base.shade(0.05f)}, {0.5f, base.shade(-0.3f)},
                          {0.62f, base.shade(0.35f)}, {1, base.shade(-0.35f)}});
}

const Color kSilver = Color::hex(0xc9d3e0);
// A pale gold: rich enough to read as gold, light enough to leave the level's own hue the one that shows.
const Color kGold = Color::hex(0xf2dba6);

void drawCabochon(Painter& p, Vec2 c, float r, Color color) {
    Path stone;
    stone.addCircle(c, r);
    p.shadow(stone, Color::hex(0x000000, 0.35f), r * 0.35f, {0, r * 0.12f});
    p.fill(stone, Paint::radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.6f,
                                {{0, color.shade(0.75f)}, {0.45f, color}, {1, color.shade(-0.5f)}}));
    p.strokeCircle(c, r * 0.8f, r * 0.12f, color.shade(0.3f).withAlpha(0.5f));
    p.fillEllipse({c.x - r * 0.3f, c.y - r * 0.42f}, r * 0.38f, r * 0.22f, Color::hex(0xffffff, 0.8f));
}

void drawGem(Painter& p, Vec2 c, float r, Color color, int facets) {
    if (facets == 0) {
        drawCabochon(p, c, r, color);
        return;
    }
    Path stone;
    std::vector<Vec2> corners;
    for (int i = 0; i < facets; ++i) corners.push_back(around(c, lobeAngle(i, facets) + kPi / facets, r));
    stone.addPolygon(corners);
    p.shadow(stone, Color::hex(0x000000, 0.35f), r * 0.35f, {0, r * 0.12f});
    p.fill(stone, Paint::radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, color.shade(0.65f), color.shade(-0.45f)));
    Path table;
    corners.clear();
    for (int i = 0; i < facets; ++i) corners.push_back(around(c, lobeAngle(i, facets) + kPi / facets, r * 0.55f));
    table.addPolygon(corners);
    p.fill(table, Paint::linear({c.x, c.y - r}, {c.x, c.y + r}, color.shade(0.45f).withAlpha(0.9f), color.withAlpha(0.6f)));
    twinkle(p, {c.x - r * 0.35f, c.y - r * 0.4f}, r * 0.45f, Color::hex(0xffffff, 0.95f));
}

// A weight in a lobe: a steel ring with a coloured cap, or a ring with a hole.
void drawWeight(Painter& p, const SpinnerLook& look, Vec2 c, float r) {
    const Color ring = look.tier == 3 ? kGold : kSilver;
    p.fillCircle({c.x, c.y + 0.8f}, r, Color::hex(0x000000, 0.25f));
    p.fillCircle(c, r, metallic(ring, c.x - r, c.x + r * 1.2f));
    if (look.holes) {
        p.fillCircle(c, r * 0.62f, Paint::radial({c.x, c.y + r * 0.2f}, r * 0.7f, look.body.shade(-0.55f), look.body.shade(-0.25f)));
        p.strokeCircle(c, r * 0.62f, 1.0f, Color::hex(0xffffff, 0.35f));
    } else {
        p.fillCircle(c, r * 0.7f, Paint::linear({c.x, c.y - r}, {c.x, c.y + r}, look.accent.shade(0.45f), look.accent.shade(-0.2f)));
        p.fillEllipse({c.x - r * 0.15f, c.y - r * 0.35f}, r * 0.35f, r * 0.2f, Color::hex(0xffffff, 0.55f));
    }
}

// A small polished metal bead.
void drawBead(Painter& p, Vec2 c, float r, const SpinnerLook& look) {
    const Color metal = look.tier >= 3 ? kGold : kSilver;
    p.fillCircle({c.x, c.y + r * 0.3f}, r, Color::hex(0x000000, 0.3f));
    p.fillCircle(c, r, Paint::radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.5f, Color::hex(0xffffff), metal.shade(-0.35f)));
}

void drawHub(Painter& p, const SpinnerLook& look, float radius) {
    const Color ring = look.tier >= 2 ? kGold : kSilver;
    Path hub;
    hub.addCircle(kCentre, radius);
    p.shadow(hub, Color::hex(0x000000, 0.35f), 3, {0, 1});
    p.fillCircle(kCentre, radius, metallic(ring, kCentre.x - radius, kCentre.x + radius));
    p.strokeCircle(kCentre, radius, 1.2f, ring.shade(-0.5f).withAlpha(0.6f));
    const float cap = radius * 0.68f;
    p.fillCircle(kCentre, cap, Paint::radial({kCentre.x - cap * 0.3f, kCentre.y - cap * 0.4f}, cap * 1.6f,
                                             look.body.shade(0.55f), look.body.shade(-0.3f)));
    if (look.tier >= 3) {
        Path star;
        star.addStar(kCentre, cap * 0.8f, cap * 0.38f, look.tier == 4 ? 8 : 5);
        p.fill(star, Paint::linear({kCentre.x, kCentre.y - cap}, {kCentre.x, kCentre.y + cap}, Color::hex(0xffffff),
                                   kGold.shade(0.2f)));
    }
    p.fillEllipse({kCentre.x - cap * 0.2f, kCentre.y - cap * 0.45f}, cap * 0.5f, cap * 0.28f, Color::hex(0xffffff, 0.6f));
}

void drawAura(Painter& p, const SpinnerLook& look) {
    p.fillCircle(kCentre, 55, Paint::radial(kCentre, 55, {{0, look.accent.shade(0.5f).withAlpha(0.9f)},
                                                          {0.6f, look.accent.withAlpha(0.45f)},
                                                          {1, look.accent.withAlpha(0)}}));
    // Rays between the lobes.
    for (int i = 0; i < look.lobes * 2; ++i) {
        const float a = lobeAngle(i, look.lobes * 2) + kPi / static_cast<float>(look.lobes * 2);
        Path ray;
        ray.addPolygon({around(kCentre, a - 0.07f, 20), around(kCentre, a, 55), around(kCentre, a + 0.07f, 20)});
        p.fill(ray, Paint::radial(kCentre, 55, Color::hex(0xffffff, 0.7f), Color::hex(0xffffff, 0)));
    }
}

void paintSpinner(Painter& p, const SpinnerLook& look) {
    const Geometry g = geometryOf(look);
    const float rim = look.tier == 0 ? 0.0f : 2.5f;
    if (look.tier == 4) {
        // The top tier glows: a halo and rays behind a slightly smaller body with a bright rim.
        drawAura(p, look);
        p.translate(kCentre.x, kCentre.y);
        p.scale(0.86f);
        p.translate(-kCentre.x, -kCentre.y);
    }
    const Path outer = outlineOf(look, g, rim);
    if (look.tier == 4) {
        p.shadow(outer, look.accent.shade(0.4f), 7);
        p.fill(outer, Paint::linear({10, 10}, {100, 100},
                                    {{0, Color::hex(0xffffff)}, {0.5f, look.accent.shade(0.5f)}, {1, Color::hex(0xffffff)}}));
    } else {
        p.shadow(outer, Color::hex(0x101530, 0.45f), 5, {0, 2});
        if (rim > 0)
            p.fill(outer, metallic(look.tier >= 3 ? kGold : kSilver, 10, 100));
        else
            p.fill(outlineOf(look, g, 1.2f), look.body.shade(-0.45f));
    }
    const Path body = outlineOf(look, g, 0);
    if (look.tier >= 2) {
        p.fill(body, metallic(look.body, 12, 98));
    } else {
        p.fill(body, Paint::radial({kCentre.x - 14, kCentre.y - 18}, 70, look.body.shade(0.45f), look.body.shade(-0.2f)));
    }
    // A gloss over the upper half.
    p.highlight(body, {kCentre.x, kCentre.y - 24}, 42, 28, look.tier >= 2 ? 0.35f : 0.5f);
    // Grooves from hub to lobes on the plainer ones make the arms read.
    for (int i = 0; i < look.lobes; ++i) {
        const float a = lobeAngle(i, look.lobes);
        const Vec2 at = around(kCentre, a, g.distance);
        if (look.tier <= 1)
            p.line(around(kCentre, a, g.hubRadius + 2), around(kCentre, a, g.distance - g.lobeRadius * 0.55f), 2.2f,
                   look.body.shade(-0.3f).withAlpha(0.5f));
        const float weight = g.lobeRadius * (look.tier >= 2 ? 0.78f : 0.72f);
        if (look.tier >= 2) {
            if (look.tier >= 3) p.strokeCircle(at, weight + 1.2f, 1.6f, kGold.shade(0.3f));
            drawGem(p, at, weight, look.accent, look.cut);
        } else {
            drawWeight(p, look, at, weight);
        }
        if (look.tier == 4)
            twinkle(p, around(kCentre, a + kPi / static_cast<float>(look.lobes), g.distance + 6), 6, Color::hex(0xffffff, 0.9f));
        if (look.studs) drawBead(p, around(kCentre, a + kPi / static_cast<float>(look.lobes), g.hubRadius + 9), 3.2f, look);
    }
    if (look.beads) {
        constexpr int kBeads = 14;
        for (int i = 0; i < kBeads; ++i)
            drawBead(p, around(kCentre, 2 * kPi * static_cast<float>(i) / kBeads, g.hubRadius + 4.5f), 1.9f, look);
    }
    drawHub(p, look, g.hubRadius);
}

void paintSilhouette(Painter& p, int variant) {
    SpinnerLook look;
    constexpr std::array<int, kSilhouettes> kLobes = {3, 4, 5, 6, 3, 4, 5, 8};
    look.lobes = kLobes[static_cast<std::size_t>(variant % kSilhouettes)];
    look.petals = variant % 2 == 1 || look.lobes >= 6;
    look.sharpness = 1.0f + 0.6f * static_cast<float>(variant % 3);
    const Geometry g = geometryOf(look);
    // Each frame of the shuffle also turns a little, which makes it flicker like a slot machine.
    const float turn = 0.2f * static_cast<float>(variant);
    const Path outline = outlineOf(look, g, 0, turn);
    p.shadow(outline, Color::hex(0xffffff, 0.8f), 6);
    p.fill(outlineOf(look, g, 1.5f, turn), Color::hex(0xffffff, 0.9f));
    p.fill(outline, Paint::linear({0, 10}, {0, 100}, Color::hex(0x3a3f66), Color::hex(0x12142a)));
    p.fillCircle(kCentre, g.hubRadius * 0.7f, Color::hex(0x4a5080));
}

} // namespace

void drawSpinner(Painter& p, int level) { paintSpinner(p, lookOf(level)); }

void registerSpinnerArt(render::SpriteCatalogue& catalogue) {
    for (int level = 1; level <= kSpinnerLevels; ++level)
        addSprite(catalogue, "Spinner_" + std::to_string(level), kSpinnerSize, kSpinnerSize, 0,
                  [level](Painter& p) { drawSpinner(p, level); });
    for (int i = 1; i <= kSilhouettes; ++i)
        addSprite(catalogue, "black_" + std::to_string(i), kSpinnerSize, kSpinnerSize, 0,
                  [i](Painter& p) { paintSilhouette(p, i - 1); });
}

} // namespace content::art
