#include "platform/render/StaticLayer.h"

#include <algorithm>

#include "platform/render/DrawFingerprint.h"

namespace render {

std::size_t StaticLayer::unchangedPrefix(const DrawList& list) {
    const auto& commands = list.commands();
    std::size_t unchanged = 0;
    std::size_t endOutsideClips = 0;
    int openClips = 0;
    bool same = true;
    if (fingerprints_.size() < commands.size()) fingerprints_.resize(commands.size(), 0);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const uint64_t print = DrawFingerprint::of(list, commands[i]);
        same = same && i < fingerprints_.size() && fingerprints_[i] == print;
        fingerprints_[i] = print;
        if (!same) continue;
        unchanged = i + 1;
        if (commands[i].kind == DrawCommand::Kind::PushClip) ++openClips;
        if (commands[i].kind == DrawCommand::Kind::PopClip) --openClips;
        if (openClips == 0) endOutsideClips = unchanged;
    }
    // A shorter list leaves stale fingerprints behind: no later frame may match them.
    std::fill(fingerprints_.begin() + static_cast<std::ptrdiff_t>(commands.size()), fingerprints_.end(), 0);
    sameAsLast_ = same && commands.size() == lastCount_;
    lastCount_ = commands.size();
    return std::min(unchanged, endOutsideClips);
}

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
