#include "platform/render/StaticLayer.h"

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

void StaticLayer::release() {
    texture_.reset();
    commands_ = 0;
}

} // namespace render
