#include "platform/render/PaddedPicture.h"

#include <algorithm>

namespace render {

PaddedPicture PaddedPicture::paint(const SpriteCatalogue& sprites, int id, float scale, int pad) {
    const Image picture = sprites.render(id, scale);
    PaddedPicture out{Image(picture.width + 2 * pad, picture.height + 2 * pad), picture.width, picture.height};
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) std::copy_n(picture.pixel(0, y), rowBytes, out.image.pixel(pad, y + pad));
    return out;
}

} // namespace render
