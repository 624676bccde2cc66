#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"

namespace render {
namespace {

// The dark outline around texts, in design units.
constexpr float kOutlineWidth = 2;
// How often unused text textures are looked for, in frames.
constexpr uint64_t kEvictEvery = 60;

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

SDL_Color toSdl(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

int toPixels(float v) {
    return static_cast<int>(std::lround(v));
}

SDL_Rect wholePixels(const PixelRect& r) {
    const int x0 = toPixels(r.x), y0 = toPixels(r.y);
    return {x0, y0, toPixels(r.x + r.width) - x0, toPixels(r.y + r.height) - y0};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void setTint(SDL_Texture* texture, Color c) {
    const SDL_Color tint = toSdl(c);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, FontLibrary& fonts, const SpriteCatalogue& sprites)
    : target_(target), catalogue_(sprites), sprites_(target, sprites), texts_(target, fonts) {
    clips_.reserve(16);
    SDL_RendererInfo info{};
    canBake_ = target_ && SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void SdlRenderer::reportOnce(bool& reported, const char* what) {
    if (reported) return;
    reported = true;
    engine::Log::line(std::string("render: ") + what + ": " + SDL_GetError());
}

bool SdlRenderer::draw(const DrawList& list) {
    int width = 0, height = 0;
    if (!target_ || SDL_GetRendererOutputSize(target_, &width, &height) != 0) {
        reportOnce(reportedOutput_, "cannot read the size of the output");
        return false;
    }
    viewport_ = Viewport::fit(width, height);
    ++frame_;

    const std::size_t unchanged = layer_.unchangedPrefix(list);
    std::size_t from = 0;
    if (viewport_.scale > 0 && canBake_) from = drawStaticLayer(list, unchanged, width, height);
    if (from == 0 && !drawBase()) return false;
    if (viewport_.scale <= 0) return true;  // minimised: nothing to see

    drawCommands(list, from);
    SDL_RenderSetClipRect(target_, nullptr);
    if (frame_ % kEvictEvery == 0) texts_.evictUnused(frame_, kKeepTextFrames);
    return true;
}

bool SdlRenderer::drawBase() {
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    const SDL_Color bars = toSdl(letterbox_);
    SDL_SetRenderDrawColor(target_, bars.r, bars.g, bars.b, bars.a);
    if (SDL_RenderClear(target_) != 0) {
        reportOnce(reportedOutput_, "cannot clear the output");
        return false;
    }
    if (viewport_.scale <= 0) return true;
    const SDL_Rect area = wholePixels(viewport_.designArea());
    const SDL_Color back = toSdl(background_);
    SDL_SetRenderDrawColor(target_, back.r, back.g, back.b, back.a);
    SDL_RenderFillRect(target_, &area);
    return true;
}

// The layer is copied over the whole output (bars included), so what follows blends onto
// exactly the pixels a full draw would have left there.
std::size_t SdlRenderer::drawStaticLayer(const DrawList& list, std::size_t unchanged, int width, int height) {
    if (!layer_.holds(unchanged, width, height)) {
        if (unchanged == 0) {
            layer_.forget();
            return 0;
        }
        SDL_Texture* texture = layer_.prepare(target_, outputFormat_, width, height);
        if (!texture || SDL_SetRenderTarget(target_, texture) != 0) {
            layer_.release();
            canBake_ = false;  // this renderer draws every frame in full
            return 0;
        }
        bakedTexts_.clear();
        baking_ = true;
        const bool based = drawBase();
        if (based) drawCommands(list, 0, unchanged);
        baking_ = false;
        SDL_SetRenderTarget(target_, nullptr);
        if (!based) return 0;
        layer_.baked(unchanged);
    }
    // Texts inside the layer are still on screen: their textures stay for the next bake.
    for (TextTextures::Entry* text : bakedTexts_) text->lastFrame = frame_;
    SDL_RenderSetClipRect(target_, nullptr);
    if (SDL_RenderCopy(target_, layer_.texture(), nullptr, nullptr) != 0) {
        reportOnce(reportedDraw_, "cannot draw the static layer");
        layer_.release();
        return 0;
    }
    return layer_.commandCount();
}

void SdlRenderer::drawCommands(const DrawList& list, std::size_t from, std::size_t to) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    clips_.clear();
    clips_.push_back(wholePixels(viewport_.designArea()));
    applyClip();
    const auto& commands = list.commands();
    to = std::min(to, commands.size());
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
        case DrawCommand::Kind::PushClip: pushClip(c.box); break;
        case DrawCommand::Kind::PopClip: popClip(); break;
        case DrawCommand::Kind::Sprite:
            if (!clipEmpty_) drawSprite(c);
            break;
        case DrawCommand::Kind::Quad:
            if (!clipEmpty_) drawQuad(c);
            break;
        case DrawCommand::Kind::Text:
            if (!clipEmpty_) drawText(list, c);
            break;
        }
    }
    if (clips_.size() > 1 && to == commands.size()) {
        if (!reportedClip_) engine::Log::line("render: a clip was pushed and never popped");
        reportedClip_ = true;
    }
}

void SdlRenderer::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest, float rotation,
                       SDL_FPoint pivot) {
    // Design rotation is counter-clockwise; SDL turns clockwise on a y-down output.
    const int result = rotation == 0
                           ? SDL_RenderCopyF(target_, texture, &source, &dest)
                           : SDL_RenderCopyExF(target_, texture, &source, &dest, -rotation, &pivot, SDL_FLIP_NONE);
    if (result != 0) reportOnce(reportedDraw_, "cannot draw a texture");
}

void SdlRenderer::drawSprite(const DrawCommand& c) {
    const SpriteTextures::Entry* picture = sprites_.get(c.spriteId, viewport_.scale);
    if (!picture || !picture->texture || c.color.a <= 0 || c.fill <= 0) return;
    const SpriteInfo& info = catalogue_.at(c.spriteId);
    const PixelRect box = viewport_.toPixels(c.box);
    const float fillRight = box.width * std::min(c.fill, 1.0f);
    const auto texW = static_cast<float>(picture->width), texH = static_cast<float>(picture->height);

    // Column and row edges in the picture and in the box: one piece, or nine with a border
    // whose corners keep their size while the middle stretches. Along an axis where the box is
    // too small for both borders the picture scales as one piece: squeezing each border into
    // half the box would skip the picture's middle and leave a seam where the halves meet.
    float srcX[4] = {0, texW}, dstX[4] = {0, box.width}, srcY[4] = {0, texH}, dstY[4] = {0, box.height};
    int columns = 1, rows = 1;
    if (info.border > 0 && info.width > 0 && info.height > 0) {
        const float border = info.border * viewport_.scale;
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

    setTint(picture->texture.get(), c.color);
    constexpr auto pad = static_cast<float>(SpriteTextures::kPad);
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
            sx0 += pad, sx1 += pad, sy0 += pad, sy1 += pad;
            if (col == 0) sx0 -= pad, dx0 -= pad * perPixelX;
            if (col == columns - 1 && !cut) sx1 += pad, dx1 += pad * perPixelX;
            if (row == 0) sy0 -= pad, dy0 -= pad * perPixelY;
            if (row == rows - 1) sy1 += pad, dy1 += pad * perPixelY;
            const int sl = toPixels(sx0), st = toPixels(sy0);
            const SDL_Rect source{sl, st, std::max(1, toPixels(sx1) - sl), std::max(1, toPixels(sy1) - st)};
            const SDL_FRect dest{box.x + dx0, box.y + dy0, dx1 - dx0, dy1 - dy0};
            const SDL_FPoint pivot{box.width / 2 - dx0, box.height / 2 - dy0};
            copy(picture->texture.get(), source, dest, c.rotation, pivot);
        }
    }
}

void SdlRenderer::drawQuad(const DrawCommand& c) {
    if (c.color.a <= 0 || c.fill <= 0) return;
    const PixelRect box = viewport_.toPixels(c.box);
    const float width = box.width * std::min(c.fill, 1.0f);
    const SDL_Color color = toSdl(c.color);
    if (c.rotation == 0) {
        const SDL_FRect rect{box.x, box.y, width, box.height};
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        if (SDL_RenderFillRectF(target_, &rect) != 0) reportOnce(reportedDraw_, "cannot fill a rectangle");
        return;
    }
    // Corners about the box centre, turned counter-clockwise on a y-down output.
    const float radians = c.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const float left = -box.width / 2, right = left + width, top = -box.height / 2, bottom = box.height / 2;
    const float xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = SDL_Vertex{{cx + xs[i] * cs + ys[i] * sn, cy - xs[i] * sn + ys[i] * cs}, color, {0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (SDL_RenderGeometry(target_, nullptr, corners, 4, kIndices, 6) != 0)
        reportOnce(reportedDraw_, "cannot fill a turned rectangle");
}

void SdlRenderer::drawText(const DrawList& list, const DrawCommand& c) {
    const std::string_view text = list.text(c);
    if (text.empty() || c.color.a <= 0 || c.fontSize <= 0) return;
    const float scale = viewport_.scale;
    TextStyle style;
    style.pixelSize = std::max(1, toPixels(c.fontSize * scale));
    style.wrapWidth = c.wrap && c.box.width > 0 ? std::max(1, toPixels(c.box.width * scale)) : 0;
    style.outline = c.outline ? std::max(1, toPixels(kOutlineWidth * scale)) : 0;
    style.bold = c.bold;
    style.align = c.align;
    TextTextures::Entry& lines = texts_.get(text, style, frame_);
    if (baking_) bakedTexts_.push_back(&lines);
    if (!lines.texture) return;

    // Lines sit inside the box by their alignment, the block by its vertical alignment; the
    // outline reaches past the box edge, so the glyphs themselves line up with it.
    const PixelRect box = viewport_.toPixels(c.box);
    const auto w = static_cast<float>(lines.width), h = static_cast<float>(lines.height);
    const auto outline = static_cast<float>(style.outline);
    float x = box.x + (box.width - w) / 2;
    if (c.align == TextAlign::Left) x = box.x - outline;
    if (c.align == TextAlign::Right) x = box.x + box.width - w + outline;
    float y = box.y + (box.height - h) / 2;
    if (c.valign == TextVAlign::Top) y = box.y - outline;
    if (c.valign == TextVAlign::Bottom) y = box.y + box.height - h + outline;
    if (c.rotation == 0) {  // whole pixels keep glyphs sharp
        x = std::round(x);
        y = std::round(y);
    }
    setTint(lines.texture.get(), c.color);
    const SDL_Rect source{0, 0, lines.width, lines.height};
    const SDL_FRect dest{x, y, w, h};
    copy(lines.texture.get(), source, dest, c.rotation, SDL_FPoint{box.x + box.width / 2 - x, box.y + box.height / 2 - y});
}

void SdlRenderer::pushClip(const Box& box) {
    clips_.push_back(intersect(clips_.back(), wholePixels(viewport_.toPixels(box))));
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.size() <= 1) {
        if (!reportedClip_) engine::Log::line("render: a clip was popped that was never pushed");
        reportedClip_ = true;
        return;
    }
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    const SDL_Rect& clip = clips_.back();
    clipEmpty_ = clip.w <= 0 || clip.h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(target_, &clip);
}

void SdlRenderer::releaseTextures() {
    sprites_.clear();
    texts_.clear();
    layer_.release();
    bakedTexts_.clear();
}

SdlRenderer::Stats SdlRenderer::stats() const {
    return {sprites_.size(), texts_.size(), sprites_.created() + texts_.created()};
}

} // namespace render
