#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <SDL_ttf.h>

namespace render {

// Breaks a text into lines that fit a width, the way Chinese is set: a line may end between
// any two ideographs or at a space, but never puts closing punctuation (，。！) at the start
// of a line nor opening punctuation (「《) at the end of one. A word wider than the whole
// line is cut where it must be. Runs when a text's texture is made, not every frame.
class LineBreaker {
public:
    explicit LineBreaker(TTF_Font* font) : font_(font) {}

    // The text with a newline at each break; its own newlines stay. `width` in pixels.
    std::string wrap(std::string_view text, int width);

private:
    void wrapLine(std::string_view line, int width, std::string& out);
    int measure(std::string_view text);

    TTF_Font* font_;
    std::string scratch_;  // NUL-terminated copy for SDL_ttf
};

} // namespace render
