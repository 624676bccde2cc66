#include "platform/render/Backdrop.h"

#include <algorithm>
#include <cmath>

namespace render {

const DrawCommand* Backdrop::of(const DrawList& list) {
    const auto& commands = list.commands();
    if (commands.empty()) return nullptr;
    const DrawCommand& first = commands.front();
    // Half a unit either way: authored sizes are whole units.
    const bool fills = std::abs(first.box.x) < 0.5f && std::abs(first.box.y) < 0.5f &&
                       std::abs(first.box.width - kDesignWidth) < 0.5f && std::abs(first.box.height - kDesignHeight) < 0.5f;
    return first.kind == DrawCommand::Kind::Sprite && first.rotation == 0 && first.fill >= 1 && fills ? &first : nullptr;
}

Box Backdrop::coverBox(const Viewport& viewport) {
    if (viewport.scale <= 0) return {0, 0, kDesignWidth, kDesignHeight};
    // Grown about the design area's centre (the picture stays under the scene, insets or
    // not) until it reaches the farthest edge of the output on each axis.
    const Point topLeft = viewport.toDesign({0, 0});
    const Point bottomRight =
        viewport.toDesign({static_cast<float>(viewport.outputWidth), static_cast<float>(viewport.outputHeight)});
    const float halfWidth = std::max(std::abs(topLeft.x), std::abs(bottomRight.x));
    const float halfHeight = std::max(std::abs(topLeft.y), std::abs(bottomRight.y));
    const float grow = std::max({1.0f, halfWidth / (kDesignWidth / 2), halfHeight / (kDesignHeight / 2)});
    // A pixel more each way, so rounding never leaves a hairline at an edge.
    const float margin = 2 / viewport.scale;
    return {0, 0, kDesignWidth * grow + margin, kDesignHeight * grow + margin};
}

} // namespace render
