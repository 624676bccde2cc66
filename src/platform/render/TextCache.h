#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextStyle.h"

namespace render {

// A text in a style: the name of one rendered picture in a renderer's cache.
struct TextKey {
    std::string text;
    TextStyle style;
    bool operator==(const TextKey& o) const {
        return text == o.text && style.pixelSize == o.style.pixelSize && style.wrapWidth == o.style.wrapWidth &&
               style.outline == o.style.outline && style.bold == o.style.bold && style.align == o.style.align;
    }
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.text);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(static_cast<std::size_t>(k.style.pixelSize));
        mix(static_cast<std::size_t>(k.style.wrapWidth));
        mix(static_cast<std::size_t>(k.style.outline));
        mix(static_cast<std::size_t>(k.style.bold) << 8 | static_cast<std::size_t>(k.style.align));
        return h;
    }
};

// Rendered texts by text and style, kept from frame to frame: a renderer makes a text's
// picture on first use and drops the ones not drawn for a while. `Entry` is the renderer's
// own (a texture, a picture on the page) with a `lastFrame` field.
template <typename Entry>
class TextCache {
public:
    // The entry for `text` in `style`; `make(key, entry)` fills a new one.
    template <typename Make>
    Entry& get(std::string_view text, const TextStyle& style, uint64_t frame, Make&& make) {
        probe_.text.assign(text);
        probe_.style = style;
        auto it = entries_.find(probe_);
        if (it == entries_.end()) {
            it = entries_.emplace(probe_, Entry{}).first;
            make(it->first, it->second);
        }
        it->second.lastFrame = frame;
        return it->second;
    }

    // Drops the entries not used since `frame - keepFrames`, handing each to `drop` first.
    template <typename Drop>
    void evictUnused(uint64_t frame, uint64_t keepFrames, Drop&& drop) {
        std::erase_if(entries_, [&](const auto& item) {
            if (item.second.lastFrame + keepFrames >= frame) return false;
            drop(item.second);
            return true;
        });
    }

    template <typename Drop>
    void clear(Drop&& drop) {
        for (const auto& item : entries_) drop(item.second);
        entries_.clear();
    }
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
    TextKey probe_;   // reused for look-ups, so a hit allocates nothing
};

} // namespace render
