#pragma once
#include <cstddef>
#include <vector>

#include "platform/render/ClipStack.h"

namespace render {

// The parts of the output a frame must paint again, as few pixels as the boxes allow: boxes
// are merged where that paints fewer pixels. Allocates nothing once grown.
class DirtyAreas {
public:
    // Anti-aliased edges reach a pixel past a box; this much is added around each.
    static constexpr int kMargin = 2;
    // Past this many boxes they become one around them all (walking the frame once a box
    // would cost more than the pixels saved).
    static constexpr std::size_t kMostBoxes = 64;

    void clear(int outputWidth, int outputHeight);
    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    // The share of the output they paint (0..1; overlaps count twice).
    double share() const;

    static bool overlap(const PixelBox& a, const PixelBox& b);

private:
    std::vector<PixelBox> boxes_;
    int width_ = 0, height_ = 0;
};

} // namespace render
