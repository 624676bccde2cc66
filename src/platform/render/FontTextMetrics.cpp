#include "platform/render/FontTextMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"

namespace render {

float FontTextMetrics::width(std::string_view text, float fontSize, bool bold) const {
    FontLibrary* fonts = fonts_ ? fonts_() : nullptr;
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    TTF_Font* font = fonts ? fonts->font(pixels, bold) : nullptr;
    if (font == nullptr) return TextMetrics::width(text, fontSize, bold);
    int widest = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, fonts->textWidth(font, text.substr(from, end - from)));
        from = end + 1;
    }
    // Measured at a whole pixel size; scaled to the size asked for.
    return static_cast<float>(widest) * fontSize / static_cast<float>(pixels);
}

} // namespace render
