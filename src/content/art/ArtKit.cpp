#include "content/art/ArtKit.h"

#include <utility>

namespace content::art {

void addSprite(render::SpriteCatalogue& catalogue, std::string name, int width, int height, int border, Draw draw) {
    render::SpriteInfo info;
    info.name = std::move(name);
    info.width = width;
    info.height = height;
    info.border = border;
    info.paint = [draw = std::move(draw)](render::Image& image, float scale) {
        Painter painter(image, scale);
        draw(painter);
    };
    catalogue.add(std::move(info));
}

Paint vertical(float top, float bottom, Color upper, Color lower) { return Paint::linear({0, top}, {0, bottom}, upper, lower); }

Path raisedRect(Painter& p, float x, float y, float w, float h, float radius, const Paint& fill, Color shadow) {
    Path shape;
    shape.addRoundedRect(x, y, w, h, radius);
    p.shadow(shape, shadow, 6, {0, 3});
    p.fill(shape, fill);
    return shape;
}

void glossyPill(Painter& p, float x, float y, float w, float h, float radius, Color base) {
    Path body;
    body.addRoundedRect(x, y, w, h, radius);
    p.shadow(body, Color::hex(0x1b2140, 0.35f), 6, {0, 3});
    // A darker lip under the body reads as thickness.
    p.fillRoundedRect(x, y + 3, w, h - 3, radius, base.shade(-0.35f));
    Path face;
    face.addRoundedRect(x, y, w, h - 5, radius);
    p.fill(face, vertical(y, y + h - 5, base.shade(0.35f), base.shade(-0.05f)));
    p.strokeRoundedRect(x + 1.5f, y + 1.5f, w - 3, h - 8, radius - 1.5f, 1.5f, Color::hex(0xffffff, 0.35f));
    p.highlight(face, {x + w / 2, y + (h - 5) * 0.22f}, w * 0.46f, (h - 5) * 0.28f, 0.55f);
}

void glossyDisc(Painter& p, Vec2 centre, float radius, Color base) {
    Path disc;
    disc.addCircle(centre, radius);
    p.shadow(disc, Color::hex(0x1b2140, 0.4f), radius * 0.18f, {0, radius * 0.06f});
    p.fillCircle(centre, radius, Color::hex(0xffffff));
    p.fillCircle({centre.x, centre.y + radius * 0.04f}, radius * 0.9f, base.shade(-0.35f));
    Path face;
    face.addCircle({centre.x, centre.y - radius * 0.02f}, radius * 0.86f);
    p.fill(face, Paint::radial({centre.x - radius * 0.2f, centre.y - radius * 0.35f}, radius * 1.3f, base.shade(0.4f),
                               base.shade(-0.1f)));
    p.highlight(face, {centre.x, centre.y - radius * 0.45f}, radius * 0.6f, radius * 0.38f, 0.55f);
}

void coinFace(Painter& p, Vec2 centre, float radius) {
    const float r = radius;
    p.fillCircle({centre.x, centre.y + r * 0.08f}, r, Color::hex(0xb86e00));
    p.fillCircle(centre, r, Paint::linear({centre.x, centre.y - r}, {centre.x, centre.y + r},
                                          {{0, Color::hex(0xfff2a0)}, {0.45f, Color::hex(0xffc928)}, {1, Color::hex(0xe08a00)}}));
    p.strokeCircle(centre, r * 0.74f, r * 0.09f, Color::hex(0xc07800, 0.7f));
    p.fillCircle(centre, r * 0.68f, Paint::linear({centre.x, centre.y - r}, {centre.x, centre.y + r},
                                                  Color::hex(0xffb700), Color::hex(0xffe066)));
    Path star;
    star.addStar(centre, r * 0.42f, r * 0.19f, 5);
    p.fill(star, Color::hex(0xd88400));
    star = Path();
    star.addStar({centre.x, centre.y - r * 0.03f}, r * 0.42f, r * 0.19f, 5);
    p.fill(star, Color::hex(0xfff6c8));
    Path face;
    face.addCircle(centre, r);
    p.highlight(face, {centre.x - r * 0.2f, centre.y - r * 0.5f}, r * 0.6f, r * 0.4f, 0.6f);
}

void roundStar(Painter& p, Vec2 centre, float radius, Color base) {
    Path star;
    star.addStar(centre, radius * 0.92f, radius * 0.45f, 5);
    p.shadow(star, Color::hex(0x7a3b00, 0.35f), radius * 0.12f, {0, radius * 0.06f});
    // Stroking the outline in the body colour rounds the points.
    p.stroke(star, radius * 0.16f, base.shade(-0.3f));
    p.fill(star, base.shade(-0.3f));
    Path inner;
    inner.addStar({centre.x, centre.y - radius * 0.03f}, radius * 0.86f, radius * 0.41f, 5);
    p.stroke(inner, radius * 0.1f, base.shade(0.1f));
    p.fill(inner, Paint::linear({centre.x, centre.y - radius}, {centre.x, centre.y + radius}, base.shade(0.45f), base));
    p.highlight(inner, {centre.x, centre.y - radius * 0.45f}, radius * 0.45f, radius * 0.4f, 0.6f);
}

void twinkle(Painter& p, Vec2 centre, float radius, Color color) {
    p.fillCircle(centre, radius * 0.9f, Paint::radial(centre, radius * 0.9f, color.withAlpha(0.45f), color.withAlpha(0)));
    Path spark;
    const float r = radius, n = radius * 0.14f;
    spark.moveTo({centre.x, centre.y - r})
        .quadTo({centre.x + n, centre.y - n}, {centre.x + r, centre.y})
        .quadTo({centre.x + n, centre.y + n}, {centre.x, centre.y + r})
        .quadTo({centre.x - n, centre.y + n}, {centre.x - r, centre.y})
        .quadTo({centre.x - n, centre.y - n}, {centre.x, centre.y - r})
        .close();
    p.fill(spark, Color::hex(0xffffff, color.a));
}

} // namespace content::art
