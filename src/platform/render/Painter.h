#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Image.h"

namespace render {

struct Vec2 {
    float x = 0, y = 0;
};

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

// What a shape is filled with: one colour, or a linear or radial gradient given in the
// same coordinates as the shapes (they follow the painter's transform).
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::transparent();  // Solid; a default paint paints nothing
    std::vector<GradientStop> stops; // Linear and Radial, offsets ascending
    Vec2 from, to;                   // Linear: the ends; Radial: `from` is the centre
    float radius = 0;                // Radial

    Paint() = default;
    Paint(Color solid) : color(solid) {}  // NOLINT: a colour is the common paint
    static Paint linear(Vec2 from, Vec2 to, Color start, Color end);
    static Paint linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer);
    static Paint radial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops);

    // The colour at gradient position t (clamped to 0..1); for Solid, the colour.
    Color colorAt(float t) const;
};

// Closed outlines made of straight pieces (curves are flattened finely enough for a scale of 4).
// Filling covers what the outlines wind around: contours of the same direction add up (union),
// a contour of the opposite direction cuts a hole.
class Path {
public:
    using Contour = std::vector<Vec2>;

    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Arc around `centre` from angle a0 to a1 (radians, clockwise on screen for a1 > a0).
    Path& arcTo(Vec2 centre, float radiusX, float radiusY, float a0, float a1);
    Path& close();

    Path& addCircle(Vec2 centre, float radius);
    Path& addEllipse(Vec2 centre, float radiusX, float radiusY);
    Path& addRoundedRect(float x, float y, float w, float h, float radius);
    Path& addPolygon(std::initializer_list<Vec2> points);
    Path& addPolygon(const std::vector<Vec2>& points);
    // A star of `points` tips, the first pointing at angle `rotation` (0 = up).
    Path& addStar(Vec2 centre, float outer, float inner, int points, float rotation = 0);
    // Reverses the last contour, so it cuts a hole in earlier ones.
    Path& reverseLast();

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    Contour& current();
    std::vector<Contour> contours_;
    bool open_ = false;
};

// Anti-aliased painting into an Image with "over" compositing. Coordinates are design units:
// the painter multiplies them by the scale it was made with, so a picture painted at scale 2
// is the same picture with twice the pixels.
class Painter {
public:
    Painter(Image& target, float scale);

    // Transform of all later shapes and paints (a similarity: translate, rotate, uniform scale).
    void save();
    void restore();
    void translate(float dx, float dy);
    void rotate(float radians);
    void scale(float factor);

    void fill(const Path& path, const Paint& paint);
    // A band `width` wide centred on the outlines (open or closed), round ends and joins.
    void stroke(const Path& path, float width, const Paint& paint, bool closed = true);
    void line(Vec2 a, Vec2 b, float width, const Paint& paint);

    void fillCircle(Vec2 centre, float radius, const Paint& paint);
    void fillEllipse(Vec2 centre, float radiusX, float radiusY, const Paint& paint);
    void fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    // A ring: the band between radius - width / 2 and radius + width / 2.
    void strokeCircle(Vec2 centre, float radius, float width, const Paint& paint);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint);

    // The shape's silhouette blurred by `blur` design units, moved by `offset`: drop shadows and glows.
    void shadow(const Path& path, Color color, float blur, Vec2 offset = {});
    // A soft white gloss inside `path`: an ellipse fading from `strength` opacity at its top.
    void highlight(const Path& path, Vec2 centre, float radiusX, float radiusY, float strength);

    // Later painting only lands inside `path` (anti-aliased); clearClip() removes the limit.
    void clipTo(const Path& path);
    void clearClip();

    float pixelScale() const;  // pixels per design unit under the current transform

private:
    struct Transform {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
        Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        float scale() const;
    };
    // Coverage 0..1 over a pixel rectangle of the target.
    struct Mask {
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<float> cover;
    };

    void toDevice(const Path& path, std::vector<Path::Contour>& out) const;
    Paint toDevice(const Paint& paint) const;
    // Coverage of device-space contours, padded by `pad` pixels; false when nothing is on the target.
    bool rasterize(const std::vector<Path::Contour>& contours, int pad, Mask& mask);
    void composite(const Mask& mask, const Paint& devicePaint);

    Image& target_;
    Transform transform_;
    std::vector<Transform> saved_;
    std::vector<float> clip_;  // per target pixel; empty = no clip
    // Scratch reused between calls.
    std::vector<Path::Contour> deviceContours_;
    std::vector<float> accumulation_;
    Mask mask_;
};

} // namespace render
