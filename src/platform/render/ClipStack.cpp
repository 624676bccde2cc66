#include "platform/render/ClipStack.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace render {

PixelBox PixelBox::around(const PixelRect& r) {
    const auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };
    const int x0 = pixels(r.x), y0 = pixels(r.y);
    return {x0, y0, pixels(r.x + r.width) - x0, pixels(r.y + r.height) - y0};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
    const int x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
    return x1 > x0 && y1 > y0 ? PixelBox{x0, y0, x1 - x0, y1 - y0} : PixelBox{};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int x0 = std::min(x, other.x), y0 = std::min(y, other.y);
    return {x0, y0, std::max(x + width, other.x + other.width) - x0, std::max(y + height, other.y + other.height) - y0};
}

bool ClipStack::mayReach(const DrawCommand& c, const Viewport& viewport, const PixelBox& clip) {
    // A pixel of slack each way: padded pictures and filtering reach a little past the box.
    constexpr float kSlack = 2;
    const PixelRect box = viewport.toPixels(c.box);
    float x0 = box.x - kSlack, x1 = box.x + box.width + kSlack, y0 = box.y - kSlack, y1 = box.y + box.height + kSlack;
    if (c.kind == DrawCommand::Kind::Text) {
        if (c.rotation != 0) return true;
        // A line that does not wrap runs past its box sideways, and a block of lines may stand
        // over its box's top and bottom: only a text well above or below the clip is out.
        const float overhang = std::max(box.height, 2 * c.fontSize * viewport.scale);
        y0 -= overhang;
        y1 += overhang;
        x0 = static_cast<float>(clip.x);
        x1 = static_cast<float>(clip.x + clip.width);
    } else if (c.rotation != 0) {
        const float radius = std::hypot(box.width, box.height) / 2;
        const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        x0 = cx - radius - kSlack, x1 = cx + radius + kSlack, y0 = cy - radius - kSlack, y1 = cy + radius + kSlack;
    }
    return x1 > static_cast<float>(clip.x) && x0 < static_cast<float>(clip.x + clip.width) &&
           y1 > static_cast<float>(clip.y) && y0 < static_cast<float>(clip.y + clip.height);
}

void ClipStack::push(const PixelRect& rect) {
    boxes_.push_back(PixelBox::around(rect).intersection(boxes_.back()));
}

bool ClipStack::pop() {
    if (boxes_.size() > 1) {
        boxes_.pop_back();
        return true;
    }
    if (!reported_) engine::Log::line("render: a clip was popped that was never pushed");
    reported_ = true;
    return false;
}

void ClipStack::finish() {
    if (boxes_.size() <= 1 || reported_) return;
    engine::Log::line("render: a clip was pushed and never popped");
    reported_ = true;
}

} // namespace render
