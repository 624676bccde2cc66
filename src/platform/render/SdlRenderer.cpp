#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Backdrop.h"
#include "platform/render/SpritePieces.h"
#include "platform/render/TextStyle.h"

namespace render {
namespace {

// How often unused text textures are looked for, in frames.
constexpr uint64_t kEvictEvery = 60;

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

SDL_Color toSdl(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// The whole pixels inside a box, `inset` more pixels in from each side.
PixelBox inside(const PixelRect& r, float insetX, float insetY) {
    const int x0 = static_cast<int>(std::ceil(r.x + insetX)), y0 = static_cast<int>(std::ceil(r.y + insetY));
    const int x1 = static_cast<int>(std::floor(r.x + r.width - insetX));
    const int y1 = static_cast<int>(std::floor(r.y + r.height - insetY));
    return x1 > x0 && y1 > y0 ? PixelBox{x0, y0, x1 - x0, y1 - y0} : PixelBox{};
}

// A box grown by `margin` pixels each way, or when turned the square its corners sweep.
PixelBox around(const PixelRect& r, float rotation, float margin) {
    if (rotation == 0) return PixelBox::around({r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin});
    const float half = std::hypot(r.width, r.height) / 2 + margin;
    return PixelBox::around({r.x + r.width / 2 - half, r.y + r.height / 2 - half, 2 * half, 2 * half});
}

void setTint(SDL_Texture* texture, Color c) {
    const SDL_Color tint = toSdl(c);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, FontLibrary& fonts, const SpriteCatalogue& sprites)
    : target_(target), catalogue_(sprites), sprites_(target, sprites), texts_(target, fonts) {
    SDL_RendererInfo info{};
    canBake_ = target_ && SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void SdlRenderer::reportOnce(bool& reported, const char* what) {
    if (reported) return;
    reported = true;
    engine::Log::line(std::string("render: ") + what + ": " + SDL_GetError());
}

bool SdlRenderer::takeFrame(const DrawList& list) {
    unchanged_ = layer_.unchangedPrefix(list);
    frameTaken_ = true;
    return !layer_.sameAsLast();
}

bool SdlRenderer::draw(const DrawList& list) {
    int width = 0, height = 0;
    if (!target_ || SDL_GetRendererOutputSize(target_, &width, &height) != 0) {
        reportOnce(reportedOutput_, "cannot read the size of the output");
        return false;
    }
    viewport_ = Viewport::fit(width, height);
    ++frame_;

    if (!frameTaken_) takeFrame(list);
    frameTaken_ = false;
    const std::size_t unchanged = unchanged_;
    std::size_t from = 0;
    if (viewport_.scale > 0 && canBake_) from = drawStaticLayer(list, unchanged, width, height);
    if (from == 0 && !drawBase()) return false;
    if (viewport_.scale <= 0) return true;  // minimised: nothing to see
    if (from == 0) from = drawBackdrop(list);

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
    const PixelBox design = PixelBox::around(viewport_.designArea());
    const SDL_Rect area{design.x, design.y, design.width, design.height};
    const SDL_Color back = toSdl(background_);
    SDL_SetRenderDrawColor(target_, back.r, back.g, back.b, back.a);
    SDL_RenderFillRect(target_, &area);
    return true;
}

std::size_t SdlRenderer::drawBackdrop(const DrawList& list) {
    const DrawCommand* backdrop = Backdrop::of(list);
    if (!backdrop) return 0;
    DrawCommand cover = *backdrop;
    cover.box = Backdrop::coverBox(viewport_);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    drawSprite(cover);
    return 1;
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
        if (based) drawCommands(list, drawBackdrop(list), unchanged);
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
    findHidden(list, from, to);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    const DrawCommand* first = list.commands().data();
    clips_.walk(
        list, viewport_,
        [this](const PixelBox& box) {
            const SDL_Rect clip{box.x, box.y, box.width, box.height};
            SDL_RenderSetClipRect(target_, &clip);
        },
        [&](const DrawCommand& c) {
            if (occlusion_.hidden(static_cast<std::size_t>(&c - first))) return;
            if (c.kind == DrawCommand::Kind::Sprite) drawSprite(c);
            if (c.kind == DrawCommand::Kind::Quad) drawQuad(c);
            if (c.kind == DrawCommand::Kind::Text) drawText(list, c);
        },
        from, to, Backdrop::of(list) != nullptr);
}

// Only within one stretch (the layer's commands, or those drawn over it each frame): the layer
// must not lose what a later, changing command covers now.
void SdlRenderer::findHidden(const DrawList& list, std::size_t from, std::size_t to) {
    const DrawCommand* first = list.commands().data();
    occlusion_.begin(list.commands().size());
    PixelBox clip;
    clips_.walk(
        list, viewport_, [&clip](const PixelBox& box) { clip = box; },
        [&](const DrawCommand& c) {
            occlusion_.note(static_cast<std::size_t>(&c - first), reachOf(list, c).intersection(clip), opaqueOf(c).intersection(clip));
        },
        from, to, Backdrop::of(list) != nullptr);
    occlusion_.resolve();
}

PixelBox SdlRenderer::reachOf(const DrawList& list, const DrawCommand& c) {
    const PixelRect box = viewport_.toPixels(c.box);
    if (c.kind != DrawCommand::Kind::Text) return around(box, c.rotation, 2);   // the padding and filtering
    const std::string_view text = list.text(c);
    if (text.empty() || c.fontSize <= 0) return {};
    const TextStyle style = textStyleOf(c, viewport_.scale);
    const TextTextures::Entry& lines = texts_.get(text, style, frame_);
    const auto w = static_cast<float>(lines.width), h = static_cast<float>(lines.height);
    if (c.rotation != 0) {
        // Turned about the box centre: a square that holds the lines wherever they sit in it.
        const float reach = std::hypot(std::max(w, box.width), std::max(h, box.height)) + 2;
        return PixelBox::around({box.x + box.width / 2 - reach, box.y + box.height / 2 - reach, 2 * reach, 2 * reach});
    }
    const auto [x, y] = placeText(box, w, h, static_cast<float>(style.outline), c);
    return PixelBox::around({x - 1, y - 1, w + 2, h + 2});
}

// Pixels a command paints opaque whatever lies below: an unturned full fill of an opaque colour,
// or the opaque middle of an unturned, untinted-alpha picture, a couple of pixels in from where
// filtering meets its edge.
PixelBox SdlRenderer::opaqueOf(const DrawCommand& c) {
    if (c.rotation != 0 || c.fill < 1 || toByte(c.color.a) != 255) return {};
    const PixelRect box = viewport_.toPixels(c.box);
    if (c.kind == DrawCommand::Kind::Quad) return inside(box, 1, 1);
    if (c.kind != DrawCommand::Kind::Sprite) return {};
    const SpriteTextures::Entry* picture = sprites_.get(c.spriteId, viewport_.scale);
    if (!picture || !picture->texture || picture->width <= 0 || picture->height <= 0) return {};
    if (picture->solid) return toByte(picture->solid->a) == 255 ? inside(box, 1, 1) : PixelBox{};
    if (picture->opaqueInsetX < 0) return {};
    const float border = static_cast<float>(catalogue_.at(c.spriteId).border) * viewport_.scale;
    if (border > 0) {
        // The corners keep their size and the middle stretches: opaque inside the border when the
        // picture is opaque there.
        if (static_cast<float>(std::max(picture->opaqueInsetX, picture->opaqueInsetY)) > border) return {};
        return inside(box, border + 2, border + 2);
    }
    const float sx = box.width / static_cast<float>(picture->width), sy = box.height / static_cast<float>(picture->height);
    return inside(box, static_cast<float>(picture->opaqueInsetX) * sx + 2, static_cast<float>(picture->opaqueInsetY) * sy + 2);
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
    if (picture->solid) {
        // Stretched, a one-colour picture is its colour over the box: a fill, the cheapest draw.
        DrawCommand quad = c;
        quad.kind = DrawCommand::Kind::Quad;
        const Color& p = *picture->solid;
        quad.color = {c.color.r * p.r, c.color.g * p.g, c.color.b * p.b, c.color.a * p.a};
        drawQuad(quad);
        return;
    }
    const PixelRect box = viewport_.toPixels(c.box);
    setTint(picture->texture.get(), c.color);
    const SpritePieces pieces(catalogue_.at(c.spriteId), picture->width, picture->height, SpriteTextures::kPad, box,
                              viewport_.scale, c.fill);
    for (const SpritePiece& piece : pieces) {
        const SDL_Rect source{piece.sourceX, piece.sourceY, piece.sourceWidth, piece.sourceHeight};
        const SDL_FRect dest{piece.x, piece.y, piece.width, piece.height};
        copy(picture->texture.get(), source, dest, c.rotation, SDL_FPoint{piece.pivotX, piece.pivotY});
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
        // An opaque fill blends to its own colour: unblended, a software renderer only stores it.
        const bool opaque = color.a == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        if (SDL_RenderFillRectF(target_, &rect) != 0) reportOnce(reportedDraw_, "cannot fill a rectangle");
        if (opaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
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
    const TextStyle style = textStyleOf(c, viewport_.scale);
    TextTextures::Entry& lines = texts_.get(text, style, frame_);
    if (baking_) bakedTexts_.push_back(&lines);
    if (!lines.texture) return;

    const PixelRect box = viewport_.toPixels(c.box);
    const auto w = static_cast<float>(lines.width), h = static_cast<float>(lines.height);
    const auto [x, y] = placeText(box, w, h, static_cast<float>(style.outline), c);
    setTint(lines.texture.get(), c.color);
    const SDL_Rect source{0, 0, lines.width, lines.height};
    const SDL_FRect dest{x, y, w, h};
    copy(lines.texture.get(), source, dest, c.rotation, SDL_FPoint{box.x + box.width / 2 - x, box.y + box.height / 2 - y});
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
