#pragma once
#include <cstddef>
#include <vector>

#include "platform/render/ClipStack.h"

namespace render {

// The parts of the output a frame must paint again: boxes that overlap are merged, so each
// pixel is painted once. Allocates nothing once grown.
class DirtyAreas {
public:
    // Anti-aliased edges reach a pixel past a box; this much is added around each.
    static constexpr int kMargin = 2;
    // Past this many boxes they become one around them all (walking the frame once a box
    // would cost more than the pixels saved).
    static constexpr std::size_t kMostBoxes = 32;

    void clear(int outputWidth, int outputHeight);
    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    // The share of the output they cover (0..1; overlapping boxes were merged).
    double share() const;

    static bool overlap(const PixelBox& a, const PixelBox& b);

private:
    std::vector<PixelBox> boxes_;
    int width_ = 0, height_ = 0;
};

} // namespace render
