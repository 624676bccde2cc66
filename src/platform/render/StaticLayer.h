#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/FrameChanges.h"
#include "platform/render/SdlHandles.h"

namespace render {

// The part of the frame that stays the same from one frame to the next (the background, the
// board frame, what lies under the first moving thing), drawn once into a texture of the
// output's size and copied back each frame; only the commands after it are drawn again.
// The layer holds the first `commandCount()` commands of the list, always a run that ends
// outside any clip, and is made anew as soon as one of them changes.
class StaticLayer {
public:
    // Takes this frame's list: how many of its first commands are the same as last frame's,
    // cut back to where no clip is open.
    std::size_t unchangedPrefix(const DrawList& list) { return changes_.take(list); }
    // Whether the list last taken was the same as the one before it, every command.
    bool sameAsLast() const { return changes_.sameAsLast(); }

    // Whether the layer can stand for the first commands of a frame whose unchanged run is
    // `unchanged` long, at this output size.
    bool holds(std::size_t unchanged, int width, int height) const {
        return texture_ && commands_ > 0 && commands_ <= unchanged && width == width_ && height == height_;
    }
    // A target texture of the output's size for baking into; null when the renderer has none.
    // `format` is the output's pixel format: blending into a texture of another format rounds
    // differently, and the frame would no longer match a full draw.
    SDL_Texture* prepare(SDL_Renderer* renderer, Uint32 format, int width, int height);
    void baked(std::size_t commands) { commands_ = commands; }
    void forget() { commands_ = 0; }
    void release();

    SDL_Texture* texture() const { return texture_.get(); }
    std::size_t commandCount() const { return commands_; }

private:
    FrameChanges changes_;
    TexturePtr texture_;
    int width_ = 0, height_ = 0;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
    std::size_t commands_ = 0;
};

} // namespace render
