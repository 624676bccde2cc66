#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/SdlHandles.h"

namespace render {

// One face in a font file (collections such as .ttc hold several).
struct FontFace {
    std::filesystem::path file;
    long index = 0;
};

struct FontFaces {
    FontFace regular;
    FontFace bold;
    bool syntheticBold = false;  // no bold face of its own: the regular face is emboldened
};

// The fonts every text is drawn with: a CJK-capable family found through fontconfig. Each
// face is opened once and switched between pixel sizes, outlines and the emboldened style as
// texts ask (a CJK face holds tens of thousands of glyphs: a copy per size would cost megabytes
// each). Failing to find one is a single clear error at start, so texts never turn into empty
// boxes later.
class FontLibrary {
public:
    // Prefers Noto Sans CJK; the language makes fontconfig fall back to another Chinese font.
    static constexpr std::string_view kDefaultPattern = "Noto Sans CJK SC:lang=zh-cn";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Finds regular and bold faces for a fontconfig pattern; they must have CJK glyphs.
    // On failure logs one line, keeps it in error() and returns false.
    bool loadPattern(std::string_view pattern = kDefaultPattern, std::string* error = nullptr);
    // Uses these font files instead of asking fontconfig (a bundled font, tests); they too
    // must open and have CJK glyphs.
    bool loadFiles(const FontFaces& faces, std::string* error = nullptr);

    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    const FontFaces& faces() const { return faces_; }

    // The font set to a pixel size, with an outline of `outline` pixels (0: none). Null when no
    // font is loaded or the size cannot be set. Valid until the next call, which may set the
    // same font to another size.
    TTF_Font* font(int pixelSize, bool bold, int outline = 0);
    // How many faces are open (one, or two when the family has a bold face of its own).
    std::size_t openFaces() const { return (regular_.font ? 1 : 0) + (bold_.font ? 1 : 0); }

    // The width in pixels of one line of text in `font` (0 for no font or a text it refuses).
    int textWidth(TTF_Font* font, std::string_view text);

private:
    // An open face and what it is set to now; changing a setting empties SDL_ttf's glyph cache,
    // so settings are only changed when they differ.
    struct OpenFace {
        FontPtr font;
        int pixelSize = 0;
        int outline = 0;
        int style = TTF_STYLE_NORMAL;
    };

    bool fail(std::string message, std::string* error);
    FontPtr open(const FontFace& face, int pixelSize) const;

    bool ttfStarted_ = false;
    bool ready_ = false;
    std::string error_;
    FontFaces faces_;
    OpenFace regular_;
    OpenFace bold_;  // empty when the bold face is the regular one, emboldened
    std::string terminated_;  // SDL_ttf wants a C string; kept for the next measure
};

} // namespace render
