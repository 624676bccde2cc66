#pragma once
#include <string_view>

namespace render {

// How wide a text is drawn, in the units of its font size, so widgets can fit a text to its
// box before any renderer is there. This base estimates from the characters (a CJK glyph is
// one font size wide, a Latin letter or digit a little over half of it); the app hands the
// engine one that asks the fonts the renderers draw with.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // The widest line of `text` (lines end at '\n') at `fontSize`.
    virtual float width(std::string_view text, float fontSize, bool bold) const;
};

} // namespace render
