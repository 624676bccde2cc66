#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/Widget.h"

namespace widgets {

// A line (or, with wrap, a block) of text laid out inside the widget's rectangle.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size > 0 ? size : 1; }

    render::TextAlign align = render::TextAlign::Center;
    bool bold = false;
    bool wrap = false;
    bool outline = false;

    void draw(render::DrawList& list, const WidgetFrame& frame) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    std::string text_;
    float fontSize_ = 30;
};

} // namespace widgets
