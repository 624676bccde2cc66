#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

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
    const Image picture = sprites_.render(id, scale);
    entry.width = picture.width;
    entry.height = picture.height;
    Image padded(picture.width + 2 * kPad, picture.height + 2 * kPad);
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) std::copy_n(picture.pixel(0, y), rowBytes, padded.pixel(kPad, y + kPad));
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
