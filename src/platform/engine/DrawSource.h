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
    virtual void appendDraw(render::DrawList& list) = 0;
};

} // namespace engine
