#include "platform/canvas/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/canvas/Rect.h"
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

float Text::textWidth() const {
    const render::TextMetrics estimate;
    return fitted_.width(isAttached() ? engine().drawing().textMetrics() : estimate, text, static_cast<float>(fontSize), bold);
}

float Text::drawnFontSize(float boxWidth) const {
    const auto size = static_cast<float>(fontSize);
    if (horizontalOverflow != HorizontalOverflow::Shrink || text.empty()) return size;
    return render::FittedText::fittedSize(size, textWidth(), boxWidth);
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
    // A line that shrinks: the size it is drawn at and its width then, against its box.
    if (horizontalOverflow == HorizontalOverflow::Shrink && isAttached())
        if (const Rect* rect = object().getComponent<Rect>()) {
            const float box = rect->size().x;
            const float drawn = drawnFontSize(box);
            fields["drawnFontSize"] = drawn;
            fields["textWidth"] = fontSize > 0 ? textWidth() * drawn / static_cast<float>(fontSize) : 0.0f;
            fields["boxWidth"] = box;
        }
}

} // namespace canvas
