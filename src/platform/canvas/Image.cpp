#include "platform/canvas/Image.h"

#include <algorithm>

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

render::Box Image::pictureBox(render::Box box) const {
    if (!preserveAspect || spriteId_ < 0) return box;
    const render::SpriteInfo& info = render::SpriteCatalogue::of(engine()).at(spriteId_);
    if (info.width <= 0 || info.height <= 0) return box;
    const float scale = std::min(box.width / static_cast<float>(info.width), box.height / static_cast<float>(info.height));
    const float width = static_cast<float>(info.width) * scale, height = static_cast<float>(info.height) * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

void Image::appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset,
                        render::Color color) const {
    render::Box box = layout.box();
    box.x += offset.x;
    box.y += offset.y;
    if (spriteId_ >= 0)
        list.addSprite(spriteId_, pictureBox(box), color);
    else
        list.addQuad(box, color);
}

void Image::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["spriteName"] = spriteName_;
    if (preserveAspect) fields["preserveAspect"] = true;
}

} // namespace canvas
