#include "platform/render/WebTexts.h"

#include "platform/render/LineBreaker.h"

extern "C" {
int spinyard_text_width(const char* text, std::size_t length, int pixelSize, int bold);
void spinyard_text_make(int picture, const char* text, std::size_t length, int pixelSize, int bold, int outline,
                        int align, int* sizeOut);
void spinyard_picture_free(int picture);
}

namespace render {

const WebTexts::Entry& WebTexts::get(std::string_view text, const TextStyle& style, uint64_t frame) {
    return entries_.get(text, style, frame, [this](const TextKey& key, Entry& entry) { make(key, entry); });
}

void WebTexts::make(const TextKey& key, Entry& entry) {
    std::string broken;
    const std::string* text = &key.text;
    if (key.style.wrapWidth > 0) {
        const int size = key.style.pixelSize, bold = key.style.bold ? 1 : 0;
        broken = LineBreaker([size, bold](std::string_view line) {
                     return spinyard_text_width(line.data(), line.size(), size, bold);
                 }).wrap(key.text, key.style.wrapWidth);
        text = &broken;
    }
    int size[2] = {0, 0};
    entry.picture = nextPicture_++;
    spinyard_text_make(entry.picture, text->data(), text->size(), key.style.pixelSize, key.style.bold ? 1 : 0,
                       key.style.outline, static_cast<int>(key.style.align), size);
    entry.width = size[0];
    entry.height = size[1];
    ++created_;
}

void WebTexts::evictUnused(uint64_t frame, uint64_t keepFrames) {
    entries_.evictUnused(frame, keepFrames, [](const Entry& entry) { spinyard_picture_free(entry.picture); });
}

void WebTexts::clear() {
    entries_.clear([](const Entry& entry) { spinyard_picture_free(entry.picture); });
}

} // namespace render
