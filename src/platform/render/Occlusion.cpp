#include "platform/render/Occlusion.h"

namespace render {

void Occlusion::begin(std::size_t count) {
    noted_.clear();
    hidden_.assign(count, 0);
}

void Occlusion::note(std::size_t index, const PixelBox& reach, const PixelBox& opaque) {
    if (index < hidden_.size()) noted_.push_back({index, reach, opaque});
}

bool Occlusion::contains(const PixelBox& outer, const PixelBox& inner) {
    return !outer.empty() && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

void Occlusion::resolve() {
    covers_.clear();
    // From the top down: a command is hidden when something drawn after it covers its reach.
    for (auto it = noted_.rbegin(); it != noted_.rend(); ++it) {
        bool covered = false;
        for (const PixelBox& cover : covers_)
            if (contains(cover, it->reach)) {
                covered = true;
                break;
            }
        if (covered) {
            hidden_[it->index] = 1;
            continue;
        }
        if (!it->opaque.empty() && covers_.size() < kMostCovers) covers_.push_back(it->opaque);
    }
}

} // namespace render
