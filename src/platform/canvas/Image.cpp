#include "platform/canvas/Image.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Rect.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteCatalogue.h"

namespace canvas {

void Image::setSprite(std::string_view name) {
    spriteName_.clear();
    spriteId_ = -1;
    if (name.empty()) return;
    const int id = render::SpriteCatalogue::of(engine()).find(name);
    if (id < 0) {
        engine::Log::line("Image: no sprite named \"" + std::string(name) + "\"");
        return;
    }
    spriteName_ = name;
    spriteId_ = id;
}

void Image::setNativeSize() {
    Rect* rect = object().getComponent<Rect>();
    if (!rect || spriteId_ < 0) return;
    const render::SpriteInfo& info = render::SpriteCatalogue::of(engine()).at(spriteId_);
    rect->setSize({static_cast<float>(info.width), static_cast<float>(info.height)});
}

void Image::appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset,
                        render::Color color) const {
    render::Box box = layout.box();
    box.x += offset.x;
    box.y += offset.y;
    if (spriteId_ >= 0)
        list.addSprite(spriteId_, box, color);
    else
        list.addQuad(box, color);
}

void Image::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["spriteName"] = spriteName_;
}

} // namespace canvas
