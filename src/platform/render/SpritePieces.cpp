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

    // Column and row edges in the picture and in the box.
    float srcX[4] = {0, texW}, dstX[4] = {0, box.width}, srcY[4] = {0, texH}, dstY[4] = {0, box.height};
    int pieces = 1;
    if (info.border > 0 && info.width > 0 && info.height > 0) {
        pieces = 3;
        const float sx = std::min(info.border * texW / info.width, texW / 2);
        const float sy = std::min(info.border * texH / info.height, texH / 2);
        const float dx = std::min(info.border * scale, box.width / 2);
        const float dy = std::min(info.border * scale, box.height / 2);
        const float sxs[4] = {0, sx, texW - sx, texW}, dxs[4] = {0, dx, box.width - dx, box.width};
        const float sys[4] = {0, sy, texH - sy, texH}, dys[4] = {0, dy, box.height - dy, box.height};
        std::copy(sxs, sxs + 4, srcX);
        std::copy(dxs, dxs + 4, dstX);
        std::copy(sys, sys + 4, srcY);
        std::copy(dys, dys + 4, dstY);
    }

    const auto padding = static_cast<float>(pad);
    for (int row = 0; row < pieces; ++row) {
        for (int col = 0; col < pieces; ++col) {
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
            if (col == pieces - 1 && !cut) sx1 += padding, dx1 += padding * perPixelX;
            if (row == 0) sy0 -= padding, dy0 -= padding * perPixelY;
            if (row == pieces - 1) sy1 += padding, dy1 += padding * perPixelY;
            const int sl = toPixels(sx0), st = toPixels(sy0);
            SpritePiece& piece = pieces_[static_cast<std::size_t>(count_++)];
            piece.sourceX = sl;
            piece.sourceY = st;
            piece.sourceWidth = std::max(1, toPixels(sx1) - sl);
            piece.sourceHeight = std::max(1, toPixels(sy1) - st);
            piece.x = box.x + dx0;
            piece.y = box.y + dy0;
            piece.width = dx1 - dx0;
            piece.height = dy1 - dy0;
            piece.pivotX = box.width / 2 - dx0;
            piece.pivotY = box.height / 2 - dy0;
        }
    }
}

} // namespace render
