#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextCache.h"

namespace render {

// Rendered texts kept as textures from frame to frame. Glyphs are white and tinted when
// drawn, so a colour change costs nothing; texts unused for a while are dropped.
class TextTextures {
public:
    struct Entry {
        TexturePtr texture;  // null when the text cannot be drawn (reported once)
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };

    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

    // The texture for `text` in `style`, made on first use. Never null.
    Entry& get(std::string_view text, const TextStyle& style, uint64_t frame);
    // Drops the textures not used since `frame - keepFrames`.
    void evictUnused(uint64_t frame, uint64_t keepFrames);
    void clear() { entries_.clear([](const Entry&) {}); }
    std::size_t size() const { return entries_.size(); }
    uint64_t created() const { return created_; }

private:
    using Key = TextKey;

    void make(const Key& key, Entry& entry);
    SurfacePtr renderLines(const std::string& text, const TextStyle& style, int outline, SDL_Color color);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextCache<Entry> entries_;
    uint64_t created_ = 0;
};

} // namespace render
