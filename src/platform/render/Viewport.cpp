#include "platform/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace render {

Viewport Viewport::fit(int outputWidth, int outputHeight, Insets insets) {
    Viewport v;
    v.outputWidth = std::max(0, outputWidth);
    v.outputHeight = std::max(0, outputHeight);
    const auto clear = [](float inset) { return std::isfinite(inset) ? std::max(0.0f, inset) : 0.0f; };
    const float left = clear(insets.left), top = clear(insets.top);
    const float width = std::max(0.0f, static_cast<float>(v.outputWidth) - left - clear(insets.right));
    const float height = std::max(0.0f, static_cast<float>(v.outputHeight) - top - clear(insets.bottom));
    v.scale = std::min(width / kDesignWidth, height / kDesignHeight);
    // Whole-pixel offsets keep unscaled pictures and text crisp.
    v.offsetX = std::floor(left + (width - kDesignWidth * v.scale) / 2);
    v.offsetY = std::floor(top + (height - kDesignHeight * v.scale) / 2);
    return v;
}

Point Viewport::toPixel(Point design) const {
    return {offsetX + (design.x + kDesignWidth / 2) * scale, offsetY + (kDesignHeight / 2 - design.y) * scale};
}

Point Viewport::toDesign(Point pixel) const {
    if (scale <= 0) return {};
    return {(pixel.x - offsetX) / scale - kDesignWidth / 2, kDesignHeight / 2 - (pixel.y - offsetY) / scale};
}

Point Viewport::windowToDesign(Point window, int windowWidth, int windowHeight) const {
    if (windowWidth <= 0 || windowHeight <= 0) return toDesign(window);
    return toDesign({window.x * static_cast<float>(outputWidth) / static_cast<float>(windowWidth),
                     window.y * static_cast<float>(outputHeight) / static_cast<float>(windowHeight)});
}

PixelRect Viewport::toPixels(const Box& box) const {
    const Point topLeft = toPixel({box.x - box.width / 2, box.y + box.height / 2});
    return {topLeft.x, topLeft.y, box.width * scale, box.height * scale};
}

PixelRect Viewport::designArea() const {
    return {offsetX, offsetY, kDesignWidth * scale, kDesignHeight * scale};
}

bool Viewport::insideDesign(Point design) const {
    return std::abs(design.x) <= kDesignWidth / 2 && std::abs(design.y) <= kDesignHeight / 2;
}

} // namespace render
