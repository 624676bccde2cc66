#include "platform/render/TextTextures.h"

#include <functional>

#include "platform/core/Log.h"
#include "platform/render/LineBreaker.h"

namespace render {

TextTextures::Entry& TextTextures::get(std::string_view text, const TextStyle& style, uint64_t frame) {
    return entries_.get(text, style, frame, [this](const Key& key, Entry& entry) { make(key, entry); });
}

void TextTextures::evictUnused(uint64_t frame, uint64_t keepFrames) {
    entries_.evictUnused(frame, keepFrames, [](const Entry&) {});
}

SurfacePtr TextTextures::renderLines(const std::string& text, const TextStyle& style, int outline, SDL_Color color) {
    TTF_Font* font = fonts_.font(style.pixelSize, style.bold, outline);
    if (!font) return nullptr;
    static constexpr int kWrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kWrapAlign[static_cast<int>(style.align)]);
    // Lines are broken already; SDL_ttf only aligns them.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0));
}

void TextTextures::make(const Key& key, Entry& entry) {
    if (!fonts_.ready()) return;  // reported once when the fonts were loaded
    // Broken once with the plain glyphs, so the outline pass breaks at the same places.
    std::string broken;
    const std::string* text = &key.text;
    if (key.style.wrapWidth > 0) {
        if (TTF_Font* plain = fonts_.font(key.style.pixelSize, key.style.bold)) {
            broken = LineBreaker([this, plain](std::string_view line) { return fonts_.textWidth(plain, line); })
                         .wrap(key.text, key.style.wrapWidth);
            text = &broken;
        }
    }
    SurfacePtr surface = renderLines(*text, key.style, 0, SDL_Color{255, 255, 255, 255});
    if (surface && key.style.outline > 0) {
        // The dark outline pass underneath, the white glyphs on top of it.
        SurfacePtr outlined = renderLines(*text, key.style, key.style.outline, SDL_Color{0, 0, 0, 255});
        SDL_Rect at{key.style.outline, key.style.outline, surface->w, surface->h};
        if (outlined && SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND) == 0 &&
            SDL_BlitSurface(surface.get(), nullptr, outlined.get(), &at) == 0)
            surface = std::move(outlined);
    }
    if (!surface) {
        engine::Log::line("render: cannot draw the text \"" + key.text + "\": " + TTF_GetError());
        return;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        engine::Log::line("render: cannot make a texture for the text \"" + key.text + "\": " + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.texture = std::move(texture);
    ++created_;
}

} // namespace render
