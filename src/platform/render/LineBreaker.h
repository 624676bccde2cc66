#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace render {

// Breaks a text into lines that fit a width, the way Chinese is set: a line may end between
// any two ideographs or at a space, but never puts closing punctuation (，。！) at the start
// of a line nor opening punctuation (「《) at the end of one. A word wider than the whole
// line is cut where it must be. Runs when a text's texture is made, not every frame.
// The width of a piece of text comes from the renderer's font (SDL_ttf on the desktop, the
// browser's text drawing in a web page), so both break the same text at the same places.
class LineBreaker {
public:
    // The width in pixels of a line of text, as the font would draw it.
    using Measure = std::function<int(std::string_view)>;

    explicit LineBreaker(Measure measure) : measure_(std::move(measure)) {}

    // The text with a newline at each break; its own newlines stay. `width` in pixels.
    std::string wrap(std::string_view text, int width);

private:
    void wrapLine(std::string_view line, int width, std::string& out);
    int measure(std::string_view text);

    Measure measure_;
};

} // namespace render
