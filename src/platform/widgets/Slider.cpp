#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteCatalogue.h"

namespace widgets {
namespace {

int lookUp(const render::SpriteCatalogue& sprites, std::string_view name) {
    if (name.empty()) return -1;
    const int id = sprites.find(name);
    if (id < 0) engine::Log::line("no sprite named \"" + std::string(name) + "\"");
    return id;
}

} // namespace

void Slider::setValue(float value) { value_ = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f); }

void Slider::setTrackSprite(std::string_view name) { trackSprite_ = lookUp(render::SpriteCatalogue::of(engine()), name); }
void Slider::setFillSprite(std::string_view name) { fillSprite_ = lookUp(render::SpriteCatalogue::of(engine()), name); }

void Slider::draw(render::DrawList& list, const WidgetFrame& frame) const {
    const render::Box box = boxIn(frame);
    render::Color track = trackColor;
    track.a *= frame.alpha;
    if (trackSprite_ >= 0)
        list.addSprite(trackSprite_, box, track, frame.rotation);
    else
        list.addQuad(box, track, frame.rotation);
    if (value_ <= 0) return;
    if (fillSprite_ >= 0)
        list.addSprite(fillSprite_, box, colorIn(frame), frame.rotation, value_);
    else
        list.addQuad(box, colorIn(frame), frame.rotation, value_);
}

void Slider::dumpFields(nlohmann::json& fields) const {
    Widget::dumpFields(fields);
    fields["value"] = value_;
}

} // namespace widgets
