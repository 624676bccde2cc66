#include "platform/render/WebTextMetrics.h"

#include <algorithm>
#include <cmath>

extern "C" int spinyard_text_width(const char* text, std::size_t length, int pixelSize, int bold);

namespace render {

float WebTextMetrics::width(std::string_view text, float fontSize, bool bold) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    int widest = 0;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        if (end > from) widest = std::max(widest, spinyard_text_width(text.data() + from, end - from, pixels, bold ? 1 : 0));
        from = end + 1;
    }
    // Measured at a whole pixel size, as the window's fonts are; scaled to the size asked for.
    return static_cast<float>(widest) * fontSize / static_cast<float>(pixels);
}

} // namespace render
