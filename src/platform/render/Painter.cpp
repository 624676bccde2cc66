#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Points on an elliptic arc; enough pieces that the flattening error stays well under a pixel at scale 4.
int arcPieces(float radiusX, float radiusY, float sweep) {
    const float r = std::max(std::abs(radiusX), std::abs(radiusY));
    const float full = std::max(32.0f, 3.0f * r);
    return std::max(4, static_cast<int>(std::ceil(full * std::abs(sweep) / (2 * kPi))));
}

// Three box blurs of the same width come close to a gaussian.
void boxBlur(std::vector<float>& data, int w, int h, int radius, std::vector<float>& scratch) {
    if (radius <= 0 || w <= 0 || h <= 0) return;
    scratch.resize(data.size());
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    auto pass = [&](const std::vector<float>& from, std::vector<float>& to, int count, int length, int step,
                    int lineStep) {
        for (int line = 0; line < count; ++line) {
            const std::size_t base = static_cast<std::size_t>(line) * lineStep;
            float sum = 0;
            for (int i = 0; i <= std::min(radius, length - 1); ++i) sum += from[base + static_cast<std::size_t>(i) * step];
            for (int i = 0; i < length; ++i) {
                to[base + static_cast<std::size_t>(i) * step] = sum * norm;
                const int enter = i + radius + 1, leave = i - radius;
                if (enter < length) sum += from[base + static_cast<std::size_t>(enter) * step];
                if (leave >= 0) sum -= from[base + static_cast<std::size_t>(leave) * step];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(data, scratch, h, w, 1, w);
        pass(scratch, data, w, h, w, 1);
    }
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = clamp01(t);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

// ---- colours and paints ----

Paint Paint::linear(Vec2 from, Vec2 to, Color start, Color end) { return linear(from, to, {{0, start}, {1, end}}); }

Paint Paint::linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.stops.assign(stops);
    p.from = from;
    p.to = to;
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, Color inner, Color outer) {
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

Paint Paint::radial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.stops.assign(stops);
    p.from = centre;
    p.radius = radius;
    return p;
}

Color Paint::colorAt(float t) const {
    if (kind == Kind::Solid || stops.empty()) return color;
    if (t <= stops.front().offset) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& hi = stops[i];
        if (t <= hi.offset) {
            const GradientStop& lo = stops[i - 1];
            const float span = hi.offset - lo.offset;
            return mix(lo.color, hi.color, span > 0 ? (t - lo.offset) / span : 1.0f);
        }
    }
    return stops.back().color;
}

// ---- paths ----

Path::Contour& Path::current() {
    if (!open_ || contours_.empty()) {
        contours_.emplace_back();
        open_ = true;
    }
    return contours_.back();
}

Path& Path::moveTo(Vec2 p) {
    open_ = false;
    current().push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    current().push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    Contour& c = current();
    const Vec2 start = c.empty() ? control : c.back();
    constexpr int kPieces = 16;
    for (int i = 1; i <= kPieces; ++i) {
        const float t = static_cast<float>(i) / kPieces, u = 1 - t;
        c.push_back({u * u * start.x + 2 * u * t * control.x + t * t * p.x,
                     u * u * start.y + 2 * u * t * control.y + t * t * p.y});
    }
    return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    Contour& c = current();
    const Vec2 start = c.empty() ? c1 : c.back();
    constexpr int kPieces = 24;
    for (int i = 1; i <= kPieces; ++i) {
        const float t = static_cast<float>(i) / kPieces, u = 1 - t;
        const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        c.push_back({w0 * start.x + w1 * c1.x + w2 * c2.x + w3 * p.x, w0 * start.y + w1 * c1.y + w2 * c2.y + w3 * p.y});
    }
    return *this;
}

Path& Path::arcTo(Vec2 centre, float radiusX, float radiusY, float a0, float a1) {
    Contour& c = current();
    const int pieces = arcPieces(radiusX, radiusY, a1 - a0);
    for (int i = 0; i <= pieces; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(pieces);
        c.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
    }
    return *this;
}

Path& Path::close() {
    open_ = false;
    return *this;
}

Path& Path::addCircle(Vec2 centre, float radius) { return addEllipse(centre, radius, radius); }

Path& Path::addEllipse(Vec2 centre, float radiusX, float radiusY) {
    open_ = false;
    const int pieces = arcPieces(radiusX, radiusY, 2 * kPi);
    Contour& c = current();
    for (int i = 0; i < pieces; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(pieces);
        c.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
    }
    return close();
}

Path& Path::addRoundedRect(float x, float y, float w, float h, float radius) {
    open_ = false;
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (r <= 0) return addPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    arcTo({x + r, y + r}, r, r, kPi, 1.5f * kPi);
    arcTo({x + w - r, y + r}, r, r, 1.5f * kPi, 2 * kPi);
    arcTo({x + w - r, y + h - r}, r, r, 0, 0.5f * kPi);
    arcTo({x + r, y + h - r}, r, r, 0.5f * kPi, kPi);
    return close();
}

Path& Path::addPolygon(std::initializer_list<Vec2> points) { return addPolygon(std::vector<Vec2>(points)); }

Path& Path::addPolygon(const std::vector<Vec2>& points) {
    open_ = false;
    current() = points;
    return close();
}

Path& Path::addStar(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> corners;
    const int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        const float a = rotation - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n / 2);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return addPolygon(corners);
}

Path& Path::reverseLast() {
    if (!contours_.empty()) std::reverse(contours_.back().begin(), contours_.back().end());
    return *this;
}

// ---- painter ----

float Painter::Transform::scale() const { return std::sqrt(std::abs(a * d - b * c)); }

Painter::Painter(Image& target, float scale) : target_(target) {
    transform_.a = transform_.d = scale;
}

void Painter::save() { saved_.push_back(transform_); }

void Painter::restore() {
    if (saved_.empty()) return;
    transform_ = saved_.back();
    saved_.pop_back();
}

void Painter::translate(float dx, float dy) {
    transform_.tx += transform_.a * dx + transform_.c * dy;
    transform_.ty += transform_.b * dx + transform_.d * dy;
}

void Painter::rotate(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    const Transform m = transform_;
    transform_.a = m.a * cs + m.c * sn;
    transform_.b = m.b * cs + m.d * sn;
    transform_.c = -m.a * sn + m.c * cs;
    transform_.d = -m.b * sn + m.d * cs;
}

void Painter::scale(float factor) {
    transform_.a *= factor;
    transform_.b *= factor;
    transform_.c *= factor;
    transform_.d *= factor;
}

float Painter::pixelScale() const { return transform_.scale(); }

void Painter::toDevice(const Path& path, std::vector<Path::Contour>& out) const {
    out.resize(path.contours().size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Path::Contour& from = path.contours()[i];
        out[i].resize(from.size());
        for (std::size_t k = 0; k < from.size(); ++k) out[i][k] = transform_.apply(from[k]);
    }
}

Paint Painter::toDevice(const Paint& paint) const {
    Paint p = paint;
    p.from = transform_.apply(paint.from);
    p.to = transform_.apply(paint.to);
    p.radius = paint.radius * transform_.scale();
    return p;
}

bool Painter::rasterize(const std::vector<Path::Contour>& contours, int pad, Mask& mask) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const auto& c : contours)
        for (const Vec2& p : c) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    if (minX > maxX) return false;
    mask.x0 = std::max(0, static_cast<int>(std::floor(minX)) - pad);
    mask.y0 = std::max(0, static_cast<int>(std::floor(minY)) - pad);
    const int x1 = std::min(target_.width, static_cast<int>(std::ceil(maxX)) + pad);
    const int y1 = std::min(target_.height, static_cast<int>(std::ceil(maxY)) + pad);
    mask.w = x1 - mask.x0;
    mask.h = y1 - mask.y0;
    if (mask.w <= 0 || mask.h <= 0) return false;

    // Signed area accumulation: each edge adds its covered area to the cells it crosses; a running
    // sum along a row then gives the exact coverage of every pixel.
    const int stride = mask.w + 2;
    const auto fw = static_cast<float>(mask.w);
    accumulation_.assign(static_cast<std::size_t>(stride) * mask.h, 0.0f);
    auto addLine = [&](Vec2 p0, Vec2 p1) {
        if (p0.y == p1.y) return;
        float dir = 1;
        if (p0.y > p1.y) std::swap(p0, p1), dir = -1;
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
        const int yEnd = std::min(mask.h, static_cast<int>(std::ceil(p1.y)));
        for (int y = yStart; y < yEnd; ++y) {
            const float ya = std::max(static_cast<float>(y), p0.y), yb = std::min(static_cast<float>(y + 1), p1.y);
            const float dy = yb - ya;
            if (dy <= 0) continue;
            const float xa = std::clamp(p0.x + (ya - p0.y) * dxdy, 0.0f, fw);
            const float xb = std::clamp(p0.x + (yb - p0.y) * dxdy, 0.0f, fw);
            const float d = dy * dir;
            float* row = accumulation_.data() + static_cast<std::size_t>(y) * stride;
            const float lo = std::min(xa, xb), hi = std::max(xa, xb);
            const float loFloor = std::floor(lo);
            const int loI = static_cast<int>(loFloor);
            const int hiI = static_cast<int>(std::ceil(hi));
            if (hiI <= loI + 1) {
                const float mid = 0.5f * (xa + xb) - loFloor;
                row[loI] += d - d * mid;
                row[loI + 1] += d * mid;
            } else {
                const float s = 1.0f / (hi - lo);
                const float loFrac = lo - loFloor;
                const float a0 = 0.5f * s * (1 - loFrac) * (1 - loFrac);
                const float hiFrac = hi - static_cast<float>(hiI) + 1;
                const float am = 0.5f * s * hiFrac * hiFrac;
                row[loI] += d * a0;
                if (hiI == loI + 2) {
                    row[loI + 1] += d * (1 - a0 - am);
                } else {
                    const float a1 = s * (1.5f - loFrac);
                    row[loI + 1] += d * (a1 - a0);
                    for (int x = loI + 2; x < hiI - 1; ++x) row[x] += d * s;
                    const float a2 = a1 + static_cast<float>(hiI - loI - 3) * s;
                    row[hiI - 1] += d * (1 - a2 - am);
                }
                row[hiI] += d * am;
            }
        }
    };
    const Vec2 origin{static_cast<float>(mask.x0), static_cast<float>(mask.y0)};
    for (const auto& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            Vec2 a{c[i].x - origin.x, c[i].y - origin.y};
            const Vec2& next = c[(i + 1) % c.size()];
            Vec2 b{next.x - origin.x, next.y - origin.y};
            // Split where the edge crosses the left and right sides, so clamping x keeps its winding exact.
            float cuts[2];
            int cutCount = 0;
            for (float side : {0.0f, fw})
                if ((a.x - side) * (b.x - side) < 0) cuts[cutCount++] = (side - a.x) / (b.x - a.x);
            if (cutCount == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
            Vec2 from = a;
            for (int k = 0; k < cutCount; ++k) {
                const Vec2 at{a.x + (b.x - a.x) * cuts[k], a.y + (b.y - a.y) * cuts[k]};
                addLine(from, at);
                from = at;
            }
            addLine(from, b);
        }
    }
    mask.cover.resize(static_cast<std::size_t>(mask.w) * mask.h);
    for (int y = 0; y < mask.h; ++y) {
        const float* row = accumulation_.data() + static_cast<std::size_t>(y) * stride;
        float* out = mask.cover.data() + static_cast<std::size_t>(y) * mask.w;
        float sum = 0;
        for (int x = 0; x < mask.w; ++x) {
            sum += row[x];
            out[x] = std::min(1.0f, std::abs(sum));
        }
    }
    return true;
}

void Painter::composite(const Mask& mask, const Paint& paint) {
    Vec2 axis{paint.to.x - paint.from.x, paint.to.y - paint.from.y};
    const float axisLength2 = axis.x * axis.x + axis.y * axis.y;
    for (int y = 0; y < mask.h; ++y) {
        const int ty = mask.y0 + y;
        for (int x = 0; x < mask.w; ++x) {
            const int tx = mask.x0 + x;
            float cover = mask.cover[static_cast<std::size_t>(y) * mask.w + x];
            if (!clip_.empty()) cover *= clip_[static_cast<std::size_t>(ty) * target_.width + tx];
            if (cover <= 0) continue;
            const float px = static_cast<float>(tx) + 0.5f - paint.from.x, py = static_cast<float>(ty) + 0.5f - paint.from.y;
            float t = 0;
            if (paint.kind == Paint::Kind::Linear) t = axisLength2 > 0 ? (px * axis.x + py * axis.y) / axisLength2 : 0;
            if (paint.kind == Paint::Kind::Radial) t = paint.radius > 0 ? std::sqrt(px * px + py * py) / paint.radius : 0;
            const Color src = paint.colorAt(t);
            const float sa = src.a * cover;
            if (sa <= 0) continue;
            uint8_t* dst = target_.pixel(tx, ty);
            const float da = static_cast<float>(dst[3]) / 255.0f;
            const float keep = da * (1 - sa);
            const float oa = sa + keep;
            auto blend = [&](float s, uint8_t d) { return (s * sa + static_cast<float>(d) / 255.0f * keep) / oa; };
            dst[0] = toByte(blend(src.r, dst[0]));
            dst[1] = toByte(blend(src.g, dst[1]));
            dst[2] = toByte(blend(src.b, dst[2]));
            dst[3] = toByte(oa);
        }
    }
}

void Painter::fill(const Path& path, const Paint& paint) {
    toDevice(path, deviceContours_);
    if (rasterize(deviceContours_, 1, mask_)) composite(mask_, toDevice(paint));
}

void Painter::stroke(const Path& path, float width, const Paint& paint, bool closed) {
    toDevice(path, deviceContours_);
    const float half = 0.5f * width * transform_.scale();
    const int pad = static_cast<int>(std::ceil(half)) + 2;
    if (!rasterize(deviceContours_, pad, mask_)) return;
    // Coverage by distance to the nearest piece gives round ends and joins without overlaps.
    std::fill(mask_.cover.begin(), mask_.cover.end(), 0.0f);
    for (const auto& c : deviceContours_) {
        const std::size_t pieces = closed ? c.size() : (c.empty() ? 0 : c.size() - 1);
        for (std::size_t i = 0; i < pieces; ++i) {
            const Vec2 a = c[i], b = c[(i + 1) % c.size()];
            const int xs = std::max(mask_.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - half)) - 1);
            const int xe = std::min(mask_.x0 + mask_.w, static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1);
            const int ys = std::max(mask_.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - half)) - 1);
            const int ye = std::min(mask_.y0 + mask_.h, static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1);
            for (int y = ys; y < ye; ++y)
                for (int x = xs; x < xe; ++x) {
                    const float dist = distanceToSegment({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, a, b);
                    float& cover = mask_.cover[static_cast<std::size_t>(y - mask_.y0) * mask_.w + (x - mask_.x0)];
                    cover = std::max(cover, clamp01(half - dist + 0.5f));
                }
        }
    }
    composite(mask_, toDevice(paint));
}

void Painter::line(Vec2 a, Vec2 b, float width, const Paint& paint) {
    Path p;
    p.moveTo(a).lineTo(b);
    stroke(p, width, paint, false);
}

void Painter::fillCircle(Vec2 centre, float radius, const Paint& paint) { fillEllipse(centre, radius, radius, paint); }

void Painter::fillEllipse(Vec2 centre, float radiusX, float radiusY, const Paint& paint) {
    Path p;
    p.addEllipse(centre, radiusX, radiusY);
    fill(p, paint);
}

void Painter::fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    Path p;
    p.addRoundedRect(x, y, w, h, radius);
    fill(p, paint);
}

void Painter::strokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
    Path p;
    p.addCircle(centre, radius + width / 2);
    p.addCircle(centre, std::max(0.0f, radius - width / 2)).reverseLast();
    fill(p, paint);
}

void Painter::strokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint) {
    const float half = width / 2;
    Path p;
    p.addRoundedRect(x - half, y - half, w + width, h + width, radius + half);
    p.addRoundedRect(x + half, y + half, w - width, h - width, std::max(0.0f, radius - half)).reverseLast();
    fill(p, paint);
}

void Painter::shadow(const Path& path, Color color, float blur, Vec2 offset) {
    toDevice(path, deviceContours_);
    const float s = transform_.scale();
    for (auto& c : deviceContours_)
        for (Vec2& p : c) p.x += offset.x * s, p.y += offset.y * s;
    const int radius = std::max(0, static_cast<int>(std::lround(blur * s / 3)));
    if (!rasterize(deviceContours_, 3 * radius + 2, mask_)) return;
    boxBlur(mask_.cover, mask_.w, mask_.h, radius, accumulation_);
    composite(mask_, Paint(color));
}

void Painter::highlight(const Path& path, Vec2 centre, float radiusX, float radiusY, float strength) {
    Path gloss;
    gloss.addEllipse(centre, radiusX, radiusY);
    toDevice(gloss, deviceContours_);
    Mask glossMask;
    if (!rasterize(deviceContours_, 1, glossMask)) return;
    toDevice(path, deviceContours_);
    if (!rasterize(deviceContours_, 1, mask_)) return;
    // Keep only where both the shape and the gloss ellipse are.
    for (int y = 0; y < glossMask.h; ++y)
        for (int x = 0; x < glossMask.w; ++x) {
            const int mx = glossMask.x0 + x - mask_.x0, my = glossMask.y0 + y - mask_.y0;
            const bool inside = mx >= 0 && my >= 0 && mx < mask_.w && my < mask_.h;
            glossMask.cover[static_cast<std::size_t>(y) * glossMask.w + x] *=
                inside ? mask_.cover[static_cast<std::size_t>(my) * mask_.w + mx] : 0.0f;
        }
    const Color white{1, 1, 1, 1};
    composite(glossMask, toDevice(Paint::linear({centre.x, centre.y - radiusY}, {centre.x, centre.y + radiusY},
                                                {{0, white.withAlpha(strength)}, {1, white.withAlpha(0)}})));
}

void Painter::clipTo(const Path& path) {
    toDevice(path, deviceContours_);
    std::vector<float> next(static_cast<std::size_t>(target_.width) * target_.height, 0.0f);
    if (rasterize(deviceContours_, 1, mask_)) {
        for (int y = 0; y < mask_.h; ++y)
            for (int x = 0; x < mask_.w; ++x) {
                const std::size_t at = static_cast<std::size_t>(mask_.y0 + y) * target_.width + (mask_.x0 + x);
                next[at] = mask_.cover[static_cast<std::size_t>(y) * mask_.w + x] * (clip_.empty() ? 1.0f : clip_[at]);
            }
    }
    clip_ = std::move(next);
}

void Painter::clearClip() { clip_.clear(); }

} // namespace render
