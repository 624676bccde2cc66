#include "platform/widgets/Label.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace widgets {

void Label::measure() const {
    if (measuredFontSize_ == fontSize_ && measuredBold_ == bold && measuredText_ == text_) return;
    measuredText_ = text_;
    measuredFontSize_ = fontSize_;
    measuredBold_ = bold;
    measuredWidth_ = isAttached() ? engine().textMetrics().width(text_, fontSize_, bold)
                                  : render::TextMetrics().width(text_, fontSize_, bold);
}

float Label::drawnFontSize() const {
    if (!shrinkToFit || wrap || text_.empty()) return fontSize_;
    measure();
    // A hair of room left, for the pixel sizes a window draws at, whose hinting varies a little.
    const float room = static_cast<float>(width()) * 0.98f;
    return measuredWidth_ > room && measuredWidth_ > 0 ? fontSize_ * room / measuredWidth_ : fontSize_;
}

float Label::drawnTextWidth() const {
    if (text_.empty()) return 0;
    measure();
    return measuredWidth_ * drawnFontSize() / fontSize_;
}

void Label::draw(render::DrawList& list, const WidgetFrame& frame) const {
    if (text_.empty()) return;
    list.addText(text_, boxIn(frame), drawnFontSize() * std::abs(frame.scale.y), colorIn(frame), align, bold, wrap,
                 outline);
}

void Label::dumpFields(nlohmann::json& fields) const {
    Widget::dumpFields(fields);
    fields["text"] = text_;
    fields["fontSize"] = fontSize_;
    if (!wrap) {
        fields["drawnFontSize"] = drawnFontSize();
        fields["textWidth"] = drawnTextWidth();
    }
}

} // namespace widgets
