#pragma once
#include <string>
#include <string_view>

#include "platform/core/TextMetrics.h"

namespace render {

// A text's measured width, asked of the fonts again only when the text or its style changed
// (texts are drawn every frame), and the font size that fits it into a box. Both toolkits'
// texts shrink this way.
class FittedText {
public:
    float width(const TextMetrics& metrics, std::string_view text, float fontSize, bool bold) {
        if (fontSize != fontSize_ || bold != bold_ || text != text_) {
            text_.assign(text);
            fontSize_ = fontSize;
            bold_ = bold;
            width_ = metrics.width(text, fontSize, bold);
        }
        return width_;
    }

    // `fontSize`, made smaller when a text `width` wide at it does not fit `boxWidth`. A hair of
    // room is left, for the pixel sizes a window draws at, whose hinting varies a little.
    static float fittedSize(float fontSize, float width, float boxWidth) {
        const float room = boxWidth * 0.98f;
        return width > room && width > 0 ? fontSize * room / width : fontSize;
    }

private:
    std::string text_;
    float fontSize_ = -1;
    bool bold_ = false;
    float width_ = 0;
};

} // namespace render
