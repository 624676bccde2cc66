#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PaddedPicture.h"

namespace render {
namespace {

// The one colour of every pixel inside the padding, if there is one.
std::optional<Color> oneColour(const Image& padded, int pad) {
    if (padded.width <= 2 * pad || padded.height <= 2 * pad) return std::nullopt;
    const uint8_t* first = padded.pixel(pad, pad);
    for (int y = pad; y < padded.height - pad; ++y)
        for (int x = pad; x < padded.width - pad; ++x)
            if (std::memcmp(padded.pixel(x, y), first, 4) != 0) return std::nullopt;
    return Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

bool opaqueInside(const Image& padded, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (padded.pixel(x, y)[3] != 255) return false;
    return true;
}

// Insets from the picture's edges inside which every pixel is opaque: from where its middle row
// and column turn opaque, moved in step by step past rounded corners; none when nothing near
// the middle is.
void findOpaqueMiddle(const Image& padded, int pad, SpriteTextures::Entry& entry) {
    const int w = padded.width - 2 * pad, h = padded.height - 2 * pad;
    if (w < 8 || h < 8) return;
    const auto firstOpaque = [&](int length, auto alphaAt) {
        int from = 0;
        while (from < length / 2 && alphaAt(from) != 255) ++from;
        int back = 0;
        while (back < length / 2 && alphaAt(length - 1 - back) != 255) ++back;
        return std::max(from, back);
    };
    const int insetX = firstOpaque(w, [&](int x) { return padded.pixel(pad + x, pad + h / 2)[3]; });
    const int insetY = firstOpaque(h, [&](int y) { return padded.pixel(pad + w / 2, pad + y)[3]; });
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        const int x = insetX + step * w / (4 * kSteps), y = insetY + step * h / (4 * kSteps);
        if (2 * x >= w - 2 || 2 * y >= h - 2) return;
        if (opaqueInside(padded, pad + x, pad + y, pad + w - x, pad + h - y)) {
            entry.opaqueInsetX = x;
            entry.opaqueInsetY = y;
            return;
        }
    }
}

} // namespace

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
    const PaddedPicture picture = pictures_ ? pictures_->paint(sprites_, id, scale, kPad) : PaddedPicture::paint(sprites_, id, scale, kPad);
    entry.width = picture.width;
    entry.height = picture.height;
    const Image& padded = picture.image;
    entry.solid = oneColour(padded, kPad);
    if (!entry.solid) findOpaqueMiddle(padded, kPad, entry);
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
