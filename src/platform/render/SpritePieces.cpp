#include "platform/render/SpritePieces.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

int toPixels(float v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

SpritePieces::SpritePieces(const SpriteInfo& info, int pictureWidth, int pictureHeight, int pad, const PixelRect& box,
                           float scale, float fill) {
    const float fillRight = box.width * std::min(fill, 1.0f);
    const auto texW = static_cast<float>(pictureWidth), texH = static_cast<float>(pictureHeight);

    // Column and row edges in the picture and in the box. Along an axis where the box is too
    // small for both borders the picture scales as one piece: squeezing each border into half
    // the box would skip the picture's middle and leave a seam where the halves meet.
    float srcX[4] = {0, texW}, dstX[4] = {0, box.width}, srcY[4] = {0, texH}, dstY[4] = {0, box.height};
    int columns = 1, rows = 1;
    if (info.border > 0 && info.width > 0 && info.height > 0) {
        const float border = info.border * scale;
        // `tex` texture pixels show `design` units of the picture; `extent` is the box's size.
        const auto slice = [&](float tex, float design, float extent, float* src, float* dst) {
            if (2 * border >= extent) return 1;
            const float sb = std::min(info.border * tex / design, tex / 2);
            const float srcs[4] = {0, sb, tex - sb, tex}, dsts[4] = {0, border, extent - border, extent};
            std::copy(srcs, srcs + 4, src);
            std::copy(dsts, dsts + 4, dst);
            return 3;
        };
        columns = slice(texW, static_cast<float>(info.width), box.width, srcX, dstX);
        rows = slice(texH, static_cast<float>(info.height), box.height, srcY, dstY);
    }

    const auto padding = static_cast<float>(pad);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            float dx0 = dstX[col], dx1 = dstX[col + 1], sx0 = srcX[col], sx1 = srcX[col + 1];
            float dy0 = dstY[row], dy1 = dstY[row + 1], sy0 = srcY[row], sy1 = srcY[row + 1];
            if (dx1 <= dx0 || dy1 <= dy0 || dx0 >= fillRight || sx1 <= sx0 || sy1 <= sy0) continue;
            const bool cut = dx1 > fillRight;  // the filled share ends inside this piece
            if (cut) {
                sx1 = sx0 + (sx1 - sx0) * (fillRight - dx0) / (dx1 - dx0);
                dx1 = fillRight;
            }
            // The picture's outer edges take in the transparent padding, stretched like the
            // pixels next to it; a cut edge stays sharp.
            const float perPixelX = (dx1 - dx0) / (sx1 - sx0), perPixelY = (dy1 - dy0) / (sy1 - sy0);
            sx0 += padding, sx1 += padding, sy0 += padding, sy1 += padding;
            if (col == 0) sx0 -= padding, dx0 -= padding * perPixelX;
            if (col == columns - 1 && !cut) sx1 += padding, dx1 += padding * perPixelX;
            if (row == 0) sy0 -= padding, dy0 -= padding * perPixelY;
            if (row == rows - 1) sy1 += padding, dy1 += padding * perPixelY;
            const int sl = toPixels(sx0), st = toPixels(sy0);
            SpritePiece& piece = pieces_[static_cast<std::size_t>(count_++)];
            piece.sourceX = sl;
            piece.sourceY = st;
            piece.sourceWidth = std::max(1, toPixels(sx1) - sl);
            piece.sourceHeight = std::max(1, toPixels(sy1) - st);
            float left = box.x + dx0, right = box.x + dx1, top = box.y + dy0, bottom = box.y + dy1;
            if (columns > 1 || rows > 1) {
                // Pieces meet on whole pixels: at a fractional scale their edges would round
                // apart and leave a seam of background between them.
                left = std::round(left), right = std::round(right), top = std::round(top), bottom = std::round(bottom);
            }
            piece.x = left;
            piece.y = top;
            piece.width = right - left;
            piece.height = bottom - top;
            piece.pivotX = box.x + box.width / 2 - left;
            piece.pivotY = box.y + box.height / 2 - top;
        }
    }
}

} // namespace render
