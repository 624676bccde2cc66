#include "platform/widgets/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteCatalogue.h"

namespace widgets {

void Sprite::setSpriteName(std::string_view name) {
    // The catalogue may have gained the picture since an earlier miss, so a repeat looks again.
    if (name == spriteName_ && spriteId_ >= 0) return;
    spriteName_ = name;
    spriteId_ = name.empty() ? -1 : render::SpriteCatalogue::of(engine()).find(name);
    if (spriteId_ < 0 && !name.empty()) engine::Log::line("no sprite named \"" + spriteName_ + "\"");
}

void Sprite::makePixelPerfect() {
    if (spriteId_ < 0) return;
    const render::SpriteInfo& info = render::SpriteCatalogue::of(engine()).at(spriteId_);
    setSize(info.width, info.height);
}

void Sprite::draw(render::DrawList& list, const WidgetFrame& frame) const {
    if (spriteId_ < 0) return;
    list.addSprite(spriteId_, boxIn(frame), colorIn(frame), frame.rotation);
}

void Sprite::dumpFields(nlohmann::json& fields) const {
    Widget::dumpFields(fields);
    fields["spriteName"] = spriteName_;
}

} // namespace widgets
