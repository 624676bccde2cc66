#include "platform/render/DirtyAreas.h"

#include <algorithm>
#include <cstdint>

namespace render {
void DirtyAreas::clear(int outputWidth, int outputHeight) {
    boxes_.clear();
    width_ = outputWidth;
    height_ = outputHeight;
}

bool DirtyAreas::overlap(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void DirtyAreas::add(PixelBox box) {
    const int x0 = std::max(0, box.x - kMargin), y0 = std::max(0, box.y - kMargin);
    const int x1 = std::min(width_, box.x + box.width + kMargin), y1 = std::min(height_, box.y + box.height + kMargin);
    if (box.empty() || x1 <= x0 || y1 <= y0) return;
    box = {x0, y0, x1 - x0, y1 - y0};
    // Two overlapping boxes become one only where that paints fewer pixels than both (a box
    // inside another, the old and new place of a thing that moved a little); otherwise both
    // stay and their overlap is painted twice, to the same pixels. A merged box may reach
    // others it did not before: look again until none is worth merging.
    const auto area = [](const PixelBox& b) { return static_cast<int64_t>(b.width) * b.height; };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (!overlap(box, boxes_[i])) continue;
            const PixelBox both = box.united(boxes_[i]);
            if (area(both) >= area(box) + area(boxes_[i])) continue;
            box = both;
            boxes_[i] = boxes_.back();
            boxes_.pop_back();
            merged = true;
            break;
        }
    }
    boxes_.push_back(box);
    if (boxes_.size() > kMostBoxes) {
        PixelBox all = boxes_.front();
        for (const PixelBox& b : boxes_) all = all.united(b);
        boxes_.assign(1, all);
    }
}

double DirtyAreas::share() const {
    if (width_ <= 0 || height_ <= 0) return 0;
    double area = 0;
    for (const PixelBox& b : boxes_) area += static_cast<double>(b.width) * b.height;
    return area / (static_cast<double>(width_) * height_);
}

} // namespace render
