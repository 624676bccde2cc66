#pragma once

namespace render {
class DrawList;
}

namespace engine {

// Appends a layer of drawing to the frame's draw list: the game toolkit's widgets, each
// canvas of the shell toolkit. Sources draw in ascending layer order.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual int drawLayer() const = 0;
    // Places what the game reads back (grid cells, canvas rectangles) and draws it.
    virtual void appendDraw(render::DrawList& list) = 0;
    // Only the placing, for frames whose draw list nobody reads.
    virtual void layOut() {}
};

} // namespace engine
