#include "platform/render/StaticLayer.h"

#include <algorithm>

namespace render {

SDL_Texture* StaticLayer::prepare(SDL_Renderer* renderer, Uint32 format, int width, int height) {
    commands_ = 0;
    if (!texture_ || width != width_ || height != height_ || format != format_) {
        texture_.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
        width_ = width;
        height_ = height;
        format_ = format;
        if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    return texture_.get();
}

std::size_t StaticLayer::runToGrowTo(std::size_t unchanged) {
    shortestRun_ = std::min(shortestRun_, unchanged);
    if (++framesNoted_ < kGrowEvery) return 0;
    const std::size_t run = shortestRun_;
    framesNoted_ = 0;
    shortestRun_ = SIZE_MAX;
    return run > commands_ ? run : 0;
}

void StaticLayer::release() {
    texture_.reset();
    commands_ = 0;
}

} // namespace render
