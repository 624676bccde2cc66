#pragma once
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteCatalogue.h"

namespace render {

// Each sprite's picture as a texture, painted at the output's pixel scale so it stays sharp
// on HiDPI screens. Painted again only when the scale changes.
class SpriteTextures {
public:
    // Transparent pixels around each picture: filtering then fades its outer edges, so turned
    // sprites are smooth, and the software renderer's rotation (which drops a texture's last
    // row and column) loses nothing of the picture.
    static constexpr int kPad = 1;

    struct Entry {
        TexturePtr texture;  // null when painting or uploading failed (reported once)
        int width = 0, height = 0;  // the picture, without the padding
        float scale = 0;
        // Every pixel of the picture is this one colour (a shade, a plain bar): a renderer fills
        // its box instead of stretching the texture, which costs a software renderer far more.
        std::optional<Color> solid;
        // The picture is opaque inside these insets from its edges, in its own pixels (-1: no
        // opaque middle): what it covers there need not be drawn.
        int opaqueInsetX = -1, opaqueInsetY = -1;
    };

    SpriteTextures(SDL_Renderer* renderer, const SpriteCatalogue& sprites) : renderer_(renderer), sprites_(sprites) {}

    // Large pictures are read back from there, and kept there once painted (null: always painted).
    void keepPicturesIn(const PictureCache* pictures) { pictures_ = pictures; }

    // The picture of sprite `id` at `scale`; null for an id the catalogue does not have.
    const Entry* get(int id, float scale);
    void clear() { entries_.clear(); }
    std::size_t size() const;
    uint64_t created() const { return created_; }

private:
    SDL_Renderer* renderer_;
    const SpriteCatalogue& sprites_;
    const PictureCache* pictures_ = nullptr;
    std::vector<Entry> entries_;  // by sprite id
    std::vector<int> reportedIds_;
    uint64_t created_ = 0;
};

} // namespace render
