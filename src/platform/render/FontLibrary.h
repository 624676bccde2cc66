#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The fonts every text is drawn with: a CJK-capable family found through fontconfig, opened
// per pixel size and weight on demand. Failing to find one is a single clear error at start,
// so texts never turn into empty boxes later.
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

    // The font at a pixel size, with an outline of `outline` pixels (0: none). Null when no
    // font is loaded or opening fails. Valid until the next call (rarely used sizes are closed).
    TTF_Font* font(int pixelSize, bool bold, int outline = 0);

    // The width in pixels of one line of text in `font` (0 for no font or a text it refuses).
    static int textWidth(TTF_Font* font, std::string_view text);

private:
    struct OpenFont {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;
        uint64_t lastUse = 0;
        FontPtr font;
    };

    bool fail(std::string message, std::string* error);
    FontPtr open(const FontFace& face, int pixelSize) const;

    bool ttfStarted_ = false;
    bool ready_ = false;
    std::string error_;
    FontFaces faces_;
    std::vector<OpenFont> open_;
    uint64_t uses_ = 0;
};

} // namespace render
