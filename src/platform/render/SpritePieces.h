#pragma once
#include <array>

#include "platform/render/SpriteCatalogue.h"
#include "platform/render/Viewport.h"

namespace render {

// One piece of a sprite's picture and where it lands on the output.
struct SpritePiece {
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // texture pixels, padding included
    float x = 0, y = 0, width = 0, height = 0;                         // output pixels
    float pivotX = 0, pivotY = 0;  // the box centre relative to (x, y): sprites turn about it
};

// How a sprite's picture covers its box: one piece, or nine when it has a border whose
// corners keep their size while the middle stretches; a fill below 1 cuts the pieces at
// that share of the width. Every renderer draws the same pieces, so a window, a shot and a
// web page agree to the pixel.
class SpritePieces {
public:
    // `pictureWidth` x `pictureHeight` is the painted picture, which the texture holds with
    // `pad` transparent pixels around it; `scale` is output pixels per design unit.
    SpritePieces(const SpriteInfo& info, int pictureWidth, int pictureHeight, int pad, const PixelRect& box,
                 float scale, float fill);

    const SpritePiece* begin() const { return pieces_.data(); }
    const SpritePiece* end() const { return pieces_.data() + count_; }
    int size() const { return count_; }

private:
    std::array<SpritePiece, 9> pieces_{};
    int count_ = 0;
};

} // namespace render
