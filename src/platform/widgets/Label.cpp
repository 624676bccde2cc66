#include "platform/widgets/Label.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace widgets {

float Label::measuredWidth() const {
    const render::TextMetrics estimate;
    return fitted_.width(isAttached() ? engine().drawing().textMetrics() : estimate, text_, fontSize_, bold);
}

float Label::drawnFontSize() const {
    if (!shrinkToFit || wrap || text_.empty()) return fontSize_;
    return render::FittedText::fittedSize(fontSize_, measuredWidth(), static_cast<float>(width()));
}

float Label::drawnTextWidth() const {
    if (text_.empty()) return 0;
    return measuredWidth() * drawnFontSize() / fontSize_;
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
