#pragma once
#include "platform/canvas/Element.h"
#include "platform/core/DrawList.h"
#include "platform/core/Vec.h"

namespace canvas {

// Draws the graphic of its object four more times underneath it, moved by ±distance on each
// axis (canvas units), in its own colour: a rim around a text or a picture.
class Outline : public Element {
public:
    render::Color color{0, 0, 0, 0.5f};
    engine::Vec2 distance{1, -1};
    bool useGraphicAlpha = true;   // the rim fades with the graphic

    Kind elementKind() const override { return Kind::Outline; }
    void dumpFields(nlohmann::json& fields) const override;
};

} // namespace canvas
