#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"

namespace render {
namespace {

// The size a face is opened at; texts set their own.
constexpr int kOpeningSize = 16;
// Glyphs every face must have: texts of the game are Chinese.
constexpr FcChar32 kRequiredGlyphs[] = {0x6EE1, 0x4E86, 0x91D1, 0x5E01};  // 满了金币

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool hasRequiredGlyphs(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return false;
    return std::all_of(std::begin(kRequiredGlyphs), std::end(kRequiredGlyphs),
                       [&](FcChar32 c) { return FcCharSetHasChar(charset, c) == FcTrue; });
}

struct Match {
    FontFace face;
    int weight = FC_WEIGHT_REGULAR;
};

// The best font for the pattern that can draw Chinese, or nothing.
std::optional<Match> matchFace(FcPattern* parsed, bool bold) {
    PatternPtr pattern(FcPatternDuplicate(parsed));
    if (!pattern) return std::nullopt;
    if (bold) {
        FcPatternDel(pattern.get(), FC_WEIGHT);
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr font(FcFontMatch(nullptr, pattern.get(), &result));
    if (!font || result != FcResultMatch || !hasRequiredGlyphs(font.get())) return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    Match match;
    match.face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font.get(), FC_INDEX, 0, &index) == FcResultMatch) match.face.index = index;
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &match.weight);
    return match;
}

} // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() == 0) ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
    regular_ = {};  // fonts close before the library they belong to
    bold_ = {};
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::fail(std::string message, std::string* error) {
    ready_ = false;
    regular_ = {};
    bold_ = {};
    error_ = std::move(message);
    engine::Log::line(error_);
    if (error) *error = error_;
    return false;
}

bool FontLibrary::loadPattern(std::string_view pattern, std::string* error) {
    const std::string text(pattern);
    const std::string missing = "render: no font with Chinese glyphs matches \"" + text +
                                "\" through fontconfig (install fonts-noto-cjk)";
    if (!FcInit()) return fail("render: fontconfig could not start, so no font is available", error);
    PatternPtr parsed(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    if (!parsed) return fail(missing, error);
    const std::optional<Match> regular = matchFace(parsed.get(), false);
    if (!regular) return fail(missing, error);

    FontFaces faces;
    faces.regular = regular->face;
    const std::optional<Match> bold = matchFace(parsed.get(), true);
    const bool ownBold = bold && bold->weight >= FC_WEIGHT_DEMIBOLD &&
                         (bold->face.file != regular->face.file || bold->face.index != regular->face.index);
    faces.bold = ownBold ? bold->face : regular->face;
    faces.syntheticBold = !ownBold;
    return loadFiles(faces, error);
}

bool FontLibrary::loadFiles(const FontFaces& faces, std::string* error) {
    regular_ = {};
    bold_ = {};
    faces_ = faces;
    if (!ttfStarted_) return fail(std::string("render: SDL_ttf could not start: ") + TTF_GetError(), error);
    const bool boldOfItsOwn = faces.bold.file != faces.regular.file || faces.bold.index != faces.regular.index;
    // Open each face now, so an unreadable file is reported at start, not at the first text.
    for (const auto& [face, open] : {std::pair{&faces.regular, &regular_}, std::pair{&faces.bold, &bold_}}) {
        if (open == &bold_ && !boldOfItsOwn) continue;
        open->font = this->open(*face, kOpeningSize);
        open->pixelSize = kOpeningSize;
        if (!open->font)
            return fail("render: cannot open font \"" + face->file.string() + "\": " + TTF_GetError(), error);
        // A font without Chinese would draw the game's texts as empty boxes.
        TTF_Font* font = open->font.get();   // clang 14 cannot capture a structured binding
        if (!std::all_of(std::begin(kRequiredGlyphs), std::end(kRequiredGlyphs),
                         [font](FcChar32 c) { return TTF_GlyphIsProvided32(font, c) != 0; }))
            return fail("render: font \"" + face->file.string() + "\" has no Chinese glyphs (install fonts-noto-cjk)",
                        error);
    }
    ready_ = true;
    error_.clear();
    return true;
}

FontPtr FontLibrary::open(const FontFace& face, int pixelSize) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) {
        TTF_SetError("no such file");
        return nullptr;
    }
    return FontPtr(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, int outline) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    OpenFace& face = bold && bold_.font ? bold_ : regular_;
    const int style = bold && faces_.syntheticBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font.get(), outline);
        face.outline = outline;
    }
    if (face.style != style) {
        TTF_SetFontStyle(face.font.get(), style);
        face.style = style;
    }
    return face.font.get();
}

int FontLibrary::textWidth(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    terminated_.assign(text);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, terminated_.c_str(), &w, &h) == 0 ? w : 0;
}

} // namespace render

// Fontconfig loses a little memory while it parses its configuration, once per process; the
// leak checker of sanitised builds would otherwise fail every program that finds a font.
extern "C" const char* __lsan_default_suppressions();
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
