#include "platform/canvas/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace canvas {
namespace {

render::TextAlign horizontal(Text::Alignment a) {
    switch (static_cast<int>(a) % 3) {
    case 0: return render::TextAlign::Left;
    case 2: return render::TextAlign::Right;
    default: return render::TextAlign::Center;
    }
}

render::TextVAlign vertical(Text::Alignment a) {
    switch (static_cast<int>(a) / 3) {
    case 0: return render::TextVAlign::Top;
    case 2: return render::TextVAlign::Bottom;
    default: return render::TextVAlign::Middle;
    }
}

} // namespace

float Text::drawnFontSize(float boxWidth) const {
    const auto size = static_cast<float>(fontSize);
    if (horizontalOverflow != HorizontalOverflow::Shrink || text.empty() || !isAttached()) return size;
    const float measured = engine().textMetrics().width(text, size, bold);
    const float room = boxWidth * 0.98f;   // as the game's labels leave it
    return measured > room && measured > 0 ? size * room / measured : size;
}

void Text::draw(render::DrawList& list, const Layout& layout, const Outline* outline) const {
    if (text.empty() || fontSize <= 0) return;
    const bool cut = verticalOverflow == VerticalOverflow::Truncate;
    if (cut) list.pushClip(layout.box());
    Graphic::draw(list, layout, outline);
    if (cut) list.popClip();
}

void Text::appendShape(render::DrawList& list, const Layout& layout, engine::Vec2 offset, render::Color color) const {
    render::Box box = layout.box();
    box.x += offset.x;
    box.y += offset.y;
    const float scaleX = std::abs(layout.scale.x) > 0 ? std::abs(layout.scale.x) : 1.0f;
    list.addText(text, box, drawnFontSize(box.width / scaleX) * std::abs(layout.scale.y), color, horizontal(alignment), bold,
                 horizontalOverflow == HorizontalOverflow::Wrap, false, vertical(alignment));
}

void Text::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["text"] = text;
    fields["fontSize"] = fontSize;
}

} // namespace canvas
