#pragma once

#include "platform/core/Vec.h"
#include "platform/core/DesignSize.h"

namespace engine {

// The engine's design space and how screen positions map into it. Screen positions are
// design-space pixels with the origin at the top left and y down (what Input receives);
// world positions have the origin at the centre and y up (what scenes are laid out in).
class Viewport {
public:
    float width() const { return width_; }
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }

    Vec2 screenToWorld(Vec2 screen) const { return {screen.x - width_ / 2, height_ / 2 - screen.y}; }
    Vec2 worldToScreen(Vec2 world) const { return {world.x + width_ / 2, height_ / 2 - world.y}; }

private:
    float width_ = render::kDesignWidth;
    float height_ = render::kDesignHeight;
};

} // namespace engine
