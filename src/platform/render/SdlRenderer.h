#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/ClipStack.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Occlusion.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/TextTextures.h"
#include "platform/render/Viewport.h"

namespace render {

// Draws a DrawList into an SDL_Renderer: a window's accelerated renderer or a software
// renderer on a surface, with the same code, so shots match the window. The design space is
// letterboxed into the output; pictures and texts are made at the output's pixel scale and
// kept as textures, so a steady frame makes no new ones.
//
// In a window: a window made with SDL_WINDOW_ALLOW_HIGHDPI, SDL_CreateRenderer on it (no
// logical size), then each frame draw(list) and SDL_RenderPresent. The output's pixel size is
// read every frame, so resizes and HiDPI screens need nothing more.
class SdlRenderer {
public:
    struct Stats {
        std::size_t spriteTextures = 0;  // textures held now
        std::size_t textTextures = 0;
        uint64_t texturesCreated = 0;    // made since the start (a steady frame adds none)
    };

    // `target` must outlive this object; so must `fonts` and `sprites`.
    SdlRenderer(SDL_Renderer* target, FontLibrary& fonts, const SpriteCatalogue& sprites);
    // Large sprite pictures come from there and are kept there (the window's cache folder).
    void keepPicturesIn(const PictureCache* pictures) { sprites_.keepPicturesIn(pictures); }

    // Takes this frame's list and tells whether it shows anything the last one taken did not. A
    // window calls it first to skip frames that look exactly like the last; the draw() of the
    // same list that may follow uses what it found.
    bool takeFrame(const DrawList& list);
    // Clears the output (bars and design area) and draws the list. Does not present.
    // False when the output cannot be drawn to (reported once).
    bool draw(const DrawList& list);

    // The mapping of the last frame drawn (input maps pointer positions back with it).
    const Viewport& viewport() const { return viewport_; }
    // Drops every texture: after SDL_RENDER_DEVICE_RESET, or when sprites were replaced.
    void releaseTextures();
    Stats stats() const;

    // The pixel format of what the renderer draws into (the window's, a shot surface's); the
    // static layer is kept in the same format.
    void setOutputFormat(Uint32 format) { outputFormat_ = format; }

    // Texts unused for this many frames lose their textures.
    static constexpr uint64_t kKeepTextFrames = 120;

private:
    // Clears the output: letterbox bars and the design area's background.
    bool drawBase();
    // The list's backdrop over the whole output (Backdrop); how many commands that drew, 0 or 1.
    std::size_t drawBackdrop(const DrawList& list);
    // Copies the static layer (baking it first when it is stale) and returns how many of the
    // list's first commands it stood for; 0 when the frame is drawn in full.
    std::size_t drawStaticLayer(const DrawList& list, std::size_t unchanged, int width, int height);
    void drawCommands(const DrawList& list, std::size_t from, std::size_t to = SIZE_MAX);
    // Notes which commands of [from, to) a later opaque one of the same stretch covers.
    void findHidden(const DrawList& list, std::size_t from, std::size_t to);
    // The output pixels a command may touch, and those it paints opaque (empty: none).
    PixelBox reachOf(const DrawList& list, const DrawCommand& c);
    PixelBox opaqueOf(const DrawCommand& c);
    void drawSprite(const DrawCommand& c);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawList& list, const DrawCommand& c);
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest, float rotation, SDL_FPoint pivot);
    void reportOnce(bool& reported, const char* what);

    SDL_Renderer* target_;
    const SpriteCatalogue& catalogue_;
    SpriteTextures sprites_;
    TextTextures texts_;
    StaticLayer layer_;
    std::size_t unchanged_ = 0;  // of the frame taken, for the draw that follows
    bool frameTaken_ = false;
    bool canBake_ = false;  // the renderer can draw into a texture
    bool baking_ = false;
    Uint32 outputFormat_ = SDL_PIXELFORMAT_ARGB8888;
    std::vector<TextTextures::Entry*> bakedTexts_;  // the texts drawn into the layer
    Viewport viewport_;
    ClipStack clips_;
    Occlusion occlusion_;
    uint64_t frame_ = 0;
    const Color background_{0.10f, 0.11f, 0.14f, 1};
    const Color letterbox_{0.03f, 0.03f, 0.04f, 1};
    bool reportedOutput_ = false, reportedDraw_ = false;
};

} // namespace render
