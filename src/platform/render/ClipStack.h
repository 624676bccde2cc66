#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/Viewport.h"

namespace render {

// A rectangle of whole output pixels.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
    static PixelBox around(const PixelRect& r);
    // The part of this box inside `other`; empty when they do not meet.
    PixelBox intersection(const PixelBox& other) const;
    // The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& other) const;
};

// A renderer's pass over a draw list: the nested clips as whole-pixel rectangles inside the
// design area, each one cut by the one around it. Every renderer walks the list through it,
// so all of them clip alike, and an unbalanced clip is reported once, not every frame.
class ClipStack {
public:
    ClipStack() { boxes_.reserve(16); }

    // Walks commands [from, to) of `list`: `clip(box)` whenever the clip changes (first with the
    // design area, or the whole output when `toEdges`: a backdrop fills it, so what reaches
    // past the design area is seen there), `draw(command)` for every sprite, quad and text that
    // is not clipped away entirely: one that lies wholly outside its clip (a row of a scrolled
    // list out of sight) is not drawn at all. A walk that starts past the first command starts
    // outside every clip.
    template <typename Clip, typename Draw>
    void walk(const DrawList& list, const Viewport& viewport, Clip&& clip, Draw&& draw, std::size_t from = 0,
              std::size_t to = SIZE_MAX, bool toEdges = false) {
        boxes_.clear();
        boxes_.push_back(toEdges ? PixelBox{0, 0, viewport.outputWidth, viewport.outputHeight}
                                 : PixelBox::around(viewport.designArea()));
        clip(boxes_.back());
        const auto& commands = list.commands();
        to = std::min(to, commands.size());
        for (std::size_t i = from; i < to; ++i) {
            const DrawCommand& c = commands[i];
            if (c.kind == DrawCommand::Kind::PushClip) {
                push(viewport.toPixels(c.box));
                if (!boxes_.back().empty()) clip(boxes_.back());
            } else if (c.kind == DrawCommand::Kind::PopClip) {
                if (pop() && !boxes_.back().empty()) clip(boxes_.back());
            } else if (!boxes_.back().empty() && mayReach(c, viewport, boxes_.back())) {
                draw(c);
            }
        }
        // A part of the list may leave clips open for the rest to close.
        if (to == commands.size()) finish();
    }

    // Whether `c` may colour a pixel inside `clip`: false only when all it can cover (a turned
    // box's circle, a text's lines however far they run sideways) lies outside.
    static bool mayReach(const DrawCommand& c, const Viewport& viewport, const PixelBox& clip);

private:
    void push(const PixelRect& rect);
    bool pop();   // false (reported once) when nothing was pushed
    void finish();

    std::vector<PixelBox> boxes_;   // [0] is the design area (or the whole output)
    bool reported_ = false;
};

} // namespace render
