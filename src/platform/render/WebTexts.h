#pragma once
#include <cstdint>
#include <string_view>

#include "platform/render/TextCache.h"

namespace render {

// Rendered texts of the web page, kept as pictures on the page from frame to frame: lines
// are broken here, by the same rules and with the browser's measure of the same font as the
// window's, and drawn once by the browser in white over a dark outline, then tinted when
// drawn. Texts unused for a while are dropped.
class WebTexts {
public:
    struct Entry {
        int picture = 0;             // the page's picture id; 0 when the text could not be drawn
        int width = 0, height = 0;   // output pixels
        uint64_t lastFrame = 0;
    };

    // Text pictures take ids from here up; sprites use the ids below.
    static constexpr int kFirstPicture = 1 << 24;

    WebTexts() = default;
    WebTexts(const WebTexts&) = delete;
    WebTexts& operator=(const WebTexts&) = delete;
    ~WebTexts() { clear(); }

    // The picture for `text` in `style`, made on first use.
    const Entry& get(std::string_view text, const TextStyle& style, uint64_t frame);
    void evictUnused(uint64_t frame, uint64_t keepFrames);
    void clear();
    std::size_t size() const { return entries_.size(); }
    uint64_t created() const { return created_; }

private:
    void make(const TextKey& key, Entry& entry);

    TextCache<Entry> entries_;
    int nextPicture_ = kFirstPicture;
    uint64_t created_ = 0;
};

} // namespace render
