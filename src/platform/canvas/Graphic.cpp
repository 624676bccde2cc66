#include "platform/canvas/Graphic.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/DumpValues.h"
#include "platform/canvas/Outline.h"
#include "platform/engine/Engine.h"

namespace canvas {

Graphic::~Graphic() {
    // The engine outlives every object it owns, so it can always be told.
    if (isAttached()) engine().pointers().removeHitTarget(*this);
}

void Graphic::onEnable() { engine().pointers().addHitTarget(*this); }
void Graphic::onDisable() { engine().pointers().removeHitTarget(*this); }

render::Color Graphic::drawnColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::draw(render::DrawList& list, const Layout& layout, const Outline* outline) const {
    const render::Color drawn = drawnColor();
    if (drawn.a <= 0) return;
    if (outline) {
        render::Color around = outline->color;
        if (outline->useGraphicAlpha) around.a *= drawn.a;
        const engine::Vec2 d{outline->distance.x * layout.scale.x, outline->distance.y * layout.scale.y};
        for (const engine::Vec2 offset : {d, engine::Vec2{d.x, -d.y}, engine::Vec2{-d.x, d.y}, engine::Vec2{-d.x, -d.y}})
            appendShape(list, layout, offset, around);
    }
    appendShape(list, layout, {}, drawn);
}

bool Graphic::hits(engine::Vec2 world) const {
    if (!pointerTarget) return false;
    const Canvas* canvas = nullptr;
    const std::optional<Layout> layout = Canvas::layoutOf(object(), &canvas);
    return layout && canvas->isActiveAndEnabled() && layout->contains(world);
}

int64_t Graphic::hitOrder() const { return Canvas::hitOrderOf(object()); }

void Graphic::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["color"] = dumpColor(color);
}

} // namespace canvas
