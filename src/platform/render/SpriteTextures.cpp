#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PaddedPicture.h"

namespace render {

const SpriteTextures::Entry* SpriteTextures::get(int id, float scale) {
    if (id < 0 || id >= sprites_.count()) {
        if (std::find(reportedIds_.begin(), reportedIds_.end(), id) == reportedIds_.end()) {
            reportedIds_.push_back(id);
            engine::Log::line("render: no sprite with id " + std::to_string(id) + ", not drawn");
        }
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(id);
    if (entries_.size() <= index) entries_.resize(static_cast<std::size_t>(sprites_.count()));
    Entry& entry = entries_[index];
    if (entry.scale == scale) return &entry;

    entry = Entry{};
    entry.scale = scale;
    const PaddedPicture picture = PaddedPicture::paint(sprites_, id, scale, kPad);
    entry.width = picture.width;
    entry.height = picture.height;
    const Image& padded = picture.image;
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, padded.width, padded.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, padded.rgba.data(), padded.width * 4) != 0) {
        engine::Log::line("render: cannot make a texture for sprite \"" + sprites_.at(id).name + "\": " +
                          SDL_GetError());
        return &entry;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    ++created_;
    return &entry;
}

std::size_t SpriteTextures::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.texture != nullptr; }));
}

} // namespace render
