#include "platform/core/TextMetrics.h"

#include <algorithm>

namespace render {
namespace {

// The share of the font size one character takes, by the first byte of its UTF-8 form.
float advance(unsigned char lead) {
    if (lead < 0x80) return lead == ' ' ? 0.28f : 0.58f;
    if (lead >= 0xE0) return 1.0f;   // three- and four-byte forms: CJK and symbols
    return 0.6f;                    // accented Latin, Greek, Cyrillic
}

} // namespace

float TextMetrics::width(std::string_view text, float fontSize, bool bold) const {
    float widest = 0;
    float line = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if ((byte & 0xC0) != 0x80) {   // continuation bytes add nothing
            line += advance(byte);
        }
    }
    widest = std::max(widest, line);
    return widest * fontSize * (bold ? 1.05f : 1.0f);
}

} // namespace render
