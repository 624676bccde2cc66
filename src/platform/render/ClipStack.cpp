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

void ClipStack::push(const PixelRect& rect) {
    const PixelBox inner = PixelBox::around(rect), &outer = boxes_.back();
    const int x0 = std::max(outer.x, inner.x), y0 = std::max(outer.y, inner.y);
    const int x1 = std::min(outer.x + outer.width, inner.x + inner.width);
    const int y1 = std::min(outer.y + outer.height, inner.y + inner.height);
    boxes_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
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
