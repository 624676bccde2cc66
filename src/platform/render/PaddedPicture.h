#pragma once
#include "platform/render/Image.h"
#include "platform/render/SpriteCatalogue.h"

namespace render {

// A sprite's picture painted at a scale, inside `pad` transparent pixels: filtering then
// fades its outer edges, so turned sprites are smooth, and a renderer whose rotation drops a
// texture's last row and column loses nothing of the picture.
struct PaddedPicture {
    Image image;                // the picture with its padding
    int width = 0, height = 0;  // the picture alone

    static PaddedPicture paint(const SpriteCatalogue& sprites, int id, float scale, int pad);
};

} // namespace render
