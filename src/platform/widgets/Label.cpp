#include "platform/widgets/Label.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace widgets {

void Label::draw(render::DrawList& list, const WidgetFrame& frame) const {
    if (text_.empty()) return;
    list.addText(text_, boxIn(frame), fontSize_ * std::abs(frame.scale.y), colorIn(frame), align, bold, wrap,
                 outline);
}

void Label::dumpFields(nlohmann::json& fields) const {
    Widget::dumpFields(fields);
    fields["text"] = text_;
    fields["fontSize"] = fontSize_;
}

} // namespace widgets
