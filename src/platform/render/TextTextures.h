#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlHandles.h"

namespace render {

// How a text is laid out in pixels; together with the text it names one texture.
struct TextStyle {
    int pixelSize = 0;
    int wrapWidth = 0;   // pixels; 0 breaks lines only at newlines
    int outline = 0;     // pixels of dark outline; 0 for none
    bool bold = false;
    TextAlign align = TextAlign::Center;  // line alignment inside a wrapped block
};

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
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    uint64_t created() const { return created_; }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key& o) const {
            return text == o.text && style.pixelSize == o.style.pixelSize && style.wrapWidth == o.style.wrapWidth &&
                   style.outline == o.style.outline && style.bold == o.style.bold && style.align == o.style.align;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    void make(const Key& key, Entry& entry);
    SurfacePtr renderLines(const std::string& text, const TextStyle& style, int outline, SDL_Color color);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Key probe_;  // reused for look-ups, so a hit allocates nothing
    uint64_t created_ = 0;
};

} // namespace render
