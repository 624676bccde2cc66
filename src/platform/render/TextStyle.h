#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/DrawList.h"
#include "platform/render/Viewport.h"

namespace render {

// How a text is laid out in pixels; together with the text it names one rendered picture.
struct TextStyle {
    int pixelSize = 0;
    int wrapWidth = 0;   // pixels; 0 breaks lines only at newlines
    int outline = 0;     // pixels of dark outline; 0 for none
    bool bold = false;
    TextAlign align = TextAlign::Center;  // line alignment inside a wrapped block
};

// The dark outline around texts, in design units.
inline constexpr float kTextOutlineWidth = 2;

// The pixel style of a text command drawn at `scale` output pixels per design unit.
inline TextStyle textStyleOf(const DrawCommand& c, float scale) {
    const auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };
    TextStyle style;
    style.pixelSize = std::max(1, pixels(c.fontSize * scale));
    style.wrapWidth = c.wrap && c.box.width > 0 ? std::max(1, pixels(c.box.width * scale)) : 0;
    style.outline = c.outline ? std::max(1, pixels(kTextOutlineWidth * scale)) : 0;
    style.bold = c.bold;
    style.align = c.align;
    return style;
}

// Where the top left of a text's rendered lines (`width` x `height` output pixels, with an
// outline of `outline` pixels around the glyphs) goes in its box: lines by their alignment,
// the block by its vertical alignment. The outline reaches past the box edge, so the glyphs
// themselves line up with it. Unturned texts sit on whole pixels, which keeps glyphs sharp.
inline Point placeText(const PixelRect& box, float width, float height, float outline, const DrawCommand& c) {
    float x = box.x + (box.width - width) / 2;
    if (c.align == TextAlign::Left) x = box.x - outline;
    if (c.align == TextAlign::Right) x = box.x + box.width - width + outline;
    float y = box.y + (box.height - height) / 2;
    if (c.valign == TextVAlign::Top) y = box.y - outline;
    if (c.valign == TextVAlign::Bottom) y = box.y + box.height - height + outline;
    if (c.rotation == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    return {x, y};
}

} // namespace render
