#pragma once
#include <string>
#include <string_view>

#include "platform/core/FittedText.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A line (or, with wrap, a block) of text laid out inside the widget's rectangle. A line too
// wide for the rectangle shrinks until it fits (shrinkToFit, on by default), so a long
// number never runs over what stands beside it.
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
    bool shrinkToFit = true;

    // The font size the text is drawn at (below fontSize() when shrunk) and the width it then
    // takes, both in the widget's own units.
    float drawnFontSize() const;
    float drawnTextWidth() const;

    void draw(render::DrawList& list, const WidgetFrame& frame) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    // Measures again only when the text or its style changed since the last time.
    // The text's width at fontSize_.
    float measuredWidth() const;

    std::string text_;
    float fontSize_ = 30;
    mutable render::FittedText fitted_;
};

} // namespace widgets
