#pragma once
#include "platform/core/TextMetrics.h"

namespace render {

// Text widths from the browser's drawing of the page's font stack, the same that draws the
// page's texts, so labels fit their boxes as they are drawn.
class WebTextMetrics : public TextMetrics {
public:
    float width(std::string_view text, float fontSize, bool bold) const override;
};

} // namespace render
