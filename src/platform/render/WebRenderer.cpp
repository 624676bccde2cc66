#include "platform/render/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Backdrop.h"
#include "platform/render/DirtyAreas.h"
#include "platform/render/PaddedPicture.h"
#include "platform/render/SpritePieces.h"
#include "platform/render/TextStyle.h"

extern "C" {
void spinyard_canvas_size(int* width, int* height);
void spinyard_draw_begin(float r, float g, float b);
void spinyard_fill_rect(float x, float y, float width, float height, float r, float g, float b, float a);
void spinyard_fill_turned_rect(float centreX, float centreY, float left, float top, float width, float height,
                               float degrees, float r, float g, float b, float a);
void spinyard_clip(int x, int y, int width, int height);
void spinyard_layer_begin(int width, int height);
void spinyard_layer_end();
void spinyard_layer_copy(int x, int y, int width, int height);
void spinyard_area_begin(int x, int y, int width, int height);
void spinyard_area_end();
void spinyard_picture_upload(int picture, const uint8_t* rgba, int width, int height);
void spinyard_picture_free(int picture);
void spinyard_picture_draw(int picture, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh,
                           float degrees, float pivotX, float pivotY, float r, float g, float b, float a);
}

namespace render {
namespace {

// Transparent pixels around each sprite's picture, as on the desktop.
constexpr int kPad = 1;
// How often unused text pictures are looked for, in frames.
constexpr uint64_t kEvictEvery = 60;

int spritePicture(int spriteId) {
    return spriteId + 1;   // the page's ids start at 1
}

} // namespace

WebRenderer::WebRenderer(const SpriteCatalogue& sprites) : catalogue_(sprites) {}

WebRenderer::~WebRenderer() {
    for (std::size_t id = 0; id < sprites_.size(); ++id)
        if (sprites_[id].scale > 0) spinyard_picture_free(spritePicture(static_cast<int>(id)));
}

bool WebRenderer::outputChanged() const {
    int width = 0, height = 0;
    spinyard_canvas_size(&width, &height);
    return width != viewport_.outputWidth || height != viewport_.outputHeight || insetsChanged_;
}

void WebRenderer::setInsets(Insets insets) {
    insetsChanged_ = insets.top != insets_.top || insets.right != insets_.right || insets.bottom != insets_.bottom ||
                     insets.left != insets_.left;
    insets_ = insets;
}

void WebRenderer::forgetCanvas() {
    painted_ = false;
    layerBarred_ = true;
}

void WebRenderer::draw(const DrawList& list) {
    int width = 0, height = 0;
    spinyard_canvas_size(&width, &height);
    const Viewport fitted = Viewport::fit(width, height, insets_);
    const bool sameOutput = painted_ && fitted.outputWidth == viewport_.outputWidth &&
                            fitted.outputHeight == viewport_.outputHeight && fitted.scale == viewport_.scale &&
                            fitted.offsetX == viewport_.offsetX && fitted.offsetY == viewport_.offsetY;
    viewport_ = fitted;
    insetsChanged_ = false;
    ++frame_;
    if (viewport_.scale <= 0) {
        spinyard_draw_begin(letterbox_.r, letterbox_.g, letterbox_.b);
        painted_ = false;
        return;
    }
    changes_.take(list);
    measure(list);
    const std::size_t base = Backdrop::of(list) != nullptr ? 1 : 0;
    updateLayer(list, base, sameOutput);
    if (sameOutput && base == lastBase_ && findDirty(list, base)) {
        for (const PixelBox& box : dirty_.boxes()) paint(list, base, &box);
    } else {
        paint(list, base, nullptr);
    }
    painted_ = true;
    lastBase_ = base;
    std::swap(bounds_, lastBounds_);
    if (frame_ % kEvictEvery == 0) texts_.evictUnused(frame_, kKeepTextFrames);
}

void WebRenderer::drawBase(const DrawList& list) {
    spinyard_draw_begin(letterbox_.r, letterbox_.g, letterbox_.b);
    if (const DrawCommand* backdrop = Backdrop::of(list)) {
        DrawCommand cover = *backdrop;
        cover.box = Backdrop::coverBox(viewport_);
        drawSprite(cover);
        return;
    }
    const PixelBox area = PixelBox::around(viewport_.designArea());
    spinyard_fill_rect(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                       static_cast<float>(area.height), background_.r, background_.g, background_.b, 1);
}

void WebRenderer::drawCommands(const DrawList& list, std::size_t from, Part part, const PixelBox* area) {
    const auto& commands = list.commands();
    // A clip is set on the page only before something is drawn in it: setting one costs more
    // than most drawing, and most clips of a part hold nothing of it.
    PixelBox clip;
    bool clipSet = false;
    clips_.walk(
        list, viewport_,
        [&](const PixelBox& box) {
            clip = box;
            clipSet = false;
        },
        [&](const DrawCommand& c) {
            const auto index = static_cast<std::size_t>(&c - commands.data());
            if (part != Part::All && layer_.holds(index) != (part == Part::Layer)) return;
            if (area && !DirtyAreas::overlap(bounds_[index], *area)) return;
            if (!clipSet) spinyard_clip(clip.x, clip.y, clip.width, clip.height);
            clipSet = true;
            if (c.kind == DrawCommand::Kind::Sprite) drawSprite(c);
            if (c.kind == DrawCommand::Kind::Quad) drawQuad(c);
            if (c.kind == DrawCommand::Kind::Text) drawText(list, c);
        },
        from, SIZE_MAX, Backdrop::of(list) != nullptr);
}

// Keeps the layer true to this frame: a layer that no longer stands for its commands is
// painted anew at once from the commands steady now, and so is one that would hold more, at
// most once a second. A layer that keeps breaking (a dragged thing passing over the board)
// waits a little: painting it each frame would cost more than it saves.
void WebRenderer::updateLayer(const DrawList& list, std::size_t base, bool sameOutput) {
    constexpr uint64_t kGrowEvery = 60;
    constexpr uint64_t kBreaksWait = 30;   // frames since the bake before the last
    const bool fits = layerWidth_ == viewport_.outputWidth && layerHeight_ == viewport_.outputHeight &&
                      layerScale_ == viewport_.scale && sameOutput;
    const bool stands = layer_.follow(list, changes_, bounds_, lastBounds_, base) && fits;
    if (!stands || layerBarred_) layer_.drop();
    if (layerBarred_) {
        layerBarred_ = false;
        return;
    }
    const bool remake = !stands && frame_ - bakedBefore_ >= kBreaksWait;
    if (!remake && !(stands && frame_ % kGrowEvery == 0)) return;
    if (layer_.steadyCount(list, bounds_, base) <= layer_.count()) return;
    layer_.bake();
    bakedBefore_ = bakedAt_;
    bakedAt_ = frame_;
    spinyard_layer_begin(viewport_.outputWidth, viewport_.outputHeight);
    drawBase(list);
    drawCommands(list, base, Part::Layer, nullptr);
    spinyard_layer_end();
    layerWidth_ = viewport_.outputWidth;
    layerHeight_ = viewport_.outputHeight;
    layerScale_ = viewport_.scale;
}

void WebRenderer::paint(const DrawList& list, std::size_t base, const PixelBox* area) {
    const PixelBox box = area ? *area : PixelBox{0, 0, viewport_.outputWidth, viewport_.outputHeight};
    spinyard_area_begin(box.x, box.y, box.width, box.height);
    if (layer_.any()) {
        spinyard_layer_copy(box.x, box.y, box.width, box.height);
        drawCommands(list, base, Part::OutsideLayer, area);
    } else {
        drawBase(list);
        drawCommands(list, base, Part::All, area);
    }
    spinyard_area_end();
}

void WebRenderer::measure(const DrawList& list) {
    const auto& commands = list.commands();
    bounds_.assign(commands.size(), PixelBox{});
    PixelBox clip;
    clips_.walk(
        list, viewport_, [&clip](const PixelBox& box) { clip = box; },
        [&](const DrawCommand& c) {
            bounds_[static_cast<std::size_t>(&c - commands.data())] = boundOf(list, c).intersection(clip);
        },
        0, SIZE_MAX, Backdrop::of(list) != nullptr);
}

// The output pixels a command may touch: its box, or for a text its lines' picture (a turned
// text the square its corners sweep).
PixelBox WebRenderer::boundOf(const DrawList& list, const DrawCommand& c) {
    PixelRect box = viewport_.toPixels(c.box);
    if (c.kind == DrawCommand::Kind::Text) {
        const std::string_view text = list.text(c);
        if (text.empty() || c.fontSize <= 0) return {};
        const TextStyle style = textStyleOf(c, viewport_.scale);
        const WebTexts::Entry& lines = texts_.get(text, style, frame_);
        const auto w = static_cast<float>(lines.width), h = static_cast<float>(lines.height);
        const auto [x, y] = placeText(box, w, h, static_cast<float>(style.outline), c);
        const float centreX = box.x + box.width / 2, centreY = box.y + box.height / 2;
        box = {x, y, w, h};
        if (c.rotation != 0) {
            // Turned about the text box's centre: the farthest corner sets the reach.
            const float reach = std::max({std::hypot(x - centreX, y - centreY), std::hypot(x + w - centreX, y - centreY),
                                          std::hypot(x - centreX, y + h - centreY),
                                          std::hypot(x + w - centreX, y + h - centreY)});
            box = {centreX - reach, centreY - reach, 2 * reach, 2 * reach};
        }
    } else if (c.rotation != 0) {
        // The turned box's own bounds, or for a whole picture the circle it shows anything in,
        // whichever is smaller.
        const float radians = c.rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::abs(std::cos(radians)), sin = std::abs(std::sin(radians));
        float width = box.width * cos + box.height * sin, height = box.width * sin + box.height * cos;
        if (c.kind == DrawCommand::Kind::Sprite && c.fill >= 1 && c.spriteId >= 0 && c.spriteId < catalogue_.count() &&
            catalogue_.at(c.spriteId).border == 0) {
            const std::size_t id = static_cast<std::size_t>(c.spriteId);
            if (id < sprites_.size() && sprites_[id].scale == viewport_.scale) {
                // Two pixels more each way for the padding and the smoothing of a turned picture.
                const float reach = sprites_[id].reach * std::hypot(box.width, box.height) + 4;
                width = std::min(width, reach);
                height = std::min(height, reach);
            }
        }
        box = {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
    }
    const auto x0 = static_cast<int>(std::floor(box.x)), y0 = static_cast<int>(std::floor(box.y));
    return {x0, y0, static_cast<int>(std::ceil(box.x + box.width)) - x0, static_cast<int>(std::ceil(box.y + box.height)) - y0};
}

// What changed since the frame on the canvas: the old and the new place of each changed
// command. False when so much changed that painting all costs less, or the base changed (a
// backdrop reaches every edge).
bool WebRenderer::findDirty(const DrawList& list, std::size_t base) {
    constexpr double kMostShare = 0.6;
    dirty_.clear(viewport_.outputWidth, viewport_.outputHeight);
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const std::size_t was = changes_.before(i);
        const bool moved = was == FrameChanges::kNone || was >= lastBounds_.size() || bounds_[i] != lastBounds_[was];
        if (i < base) {
            if (moved || was != i) return false;
            continue;
        }
        if (was == FrameChanges::kNone || was >= lastBounds_.size()) {
            dirty_.add(bounds_[i]);   // new, or changed in place (its old self went below)
        } else if (moved) {
            dirty_.add(lastBounds_[was]);   // the same, seen elsewhere (a clip around it moved)
            dirty_.add(bounds_[i]);
        }
    }
    for (std::size_t j = 0; j < changes_.previousCount() && j < lastBounds_.size(); ++j)
        if (!changes_.kept(j)) dirty_.add(lastBounds_[j]);
    return dirty_.share() <= kMostShare;
}

const WebRenderer::SpritePicture* WebRenderer::sprite(int id) {
    if (id < 0 || id >= catalogue_.count()) {
        if (std::find(reportedIds_.begin(), reportedIds_.end(), id) == reportedIds_.end()) {
            reportedIds_.push_back(id);
            engine::Log::line("render: no sprite with id " + std::to_string(id) + ", not drawn");
        }
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(id);
    if (sprites_.size() <= index) sprites_.resize(static_cast<std::size_t>(catalogue_.count()));
    SpritePicture& entry = sprites_[index];
    if (entry.scale == viewport_.scale) return &entry;

    // Painted again only when the scale changes (a resize, a turned phone).
    const PaddedPicture picture = PaddedPicture::paint(catalogue_, id, viewport_.scale, kPad);
    spinyard_picture_upload(spritePicture(id), picture.image.rgba.data(), picture.image.width, picture.image.height);
    entry = {picture.width, picture.height, viewport_.scale, reachOf(picture)};
    ++picturesMade_;
    return &entry;
}

// How far from its centre a picture shows anything, as a share of its half diagonal: a round
// spinner turns within a circle, so its turned bounds are its own size, not larger.
float WebRenderer::reachOf(const PaddedPicture& picture) {
    const Image& image = picture.image;
    if (image.width <= 0 || image.height <= 0) return 1;
    const float centreX = static_cast<float>(image.width) / 2, centreY = static_cast<float>(image.height) / 2;
    float farthest = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0) continue;
            farthest = std::max(farthest, std::hypot(static_cast<float>(x) + 0.5f - centreX, static_cast<float>(y) + 0.5f - centreY));
        }
    const float halfDiagonal = std::hypot(centreX, centreY);
    return std::min(1.0f, farthest / halfDiagonal + 1.0f / std::max(1, image.width));
}

void WebRenderer::drawSprite(const DrawCommand& c) {
    if (c.color.a <= 0 || c.fill <= 0) return;
    const SpritePicture* picture = sprite(c.spriteId);
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    const SpritePieces pieces(catalogue_.at(c.spriteId), picture->width, picture->height, kPad,
                              viewport_.toPixels(c.box), viewport_.scale, c.fill);
    // Design rotation is counter-clockwise; the page turns clockwise on a y-down canvas.
    for (const SpritePiece& p : pieces)
        spinyard_picture_draw(spritePicture(c.spriteId), p.sourceX, p.sourceY, p.sourceWidth, p.sourceHeight, p.x, p.y,
                              p.width, p.height, -c.rotation, p.pivotX, p.pivotY, c.color.r, c.color.g, c.color.b,
                              c.color.a);
}

void WebRenderer::drawQuad(const DrawCommand& c) {
    if (c.color.a <= 0 || c.fill <= 0) return;
    const PixelRect box = viewport_.toPixels(c.box);
    const float width = box.width * std::min(c.fill, 1.0f);
    if (c.rotation == 0) {
        spinyard_fill_rect(box.x, box.y, width, box.height, c.color.r, c.color.g, c.color.b, c.color.a);
        return;
    }
    spinyard_fill_turned_rect(box.x + box.width / 2, box.y + box.height / 2, -box.width / 2, -box.height / 2, width,
                              box.height, -c.rotation, c.color.r, c.color.g, c.color.b, c.color.a);
}

void WebRenderer::drawText(const DrawList& list, const DrawCommand& c) {
    const std::string_view text = list.text(c);
    if (text.empty() || c.color.a <= 0 || c.fontSize <= 0) return;
    const TextStyle style = textStyleOf(c, viewport_.scale);
    const WebTexts::Entry& lines = texts_.get(text, style, frame_);
    if (lines.picture == 0 || lines.width <= 0) return;
    const PixelRect box = viewport_.toPixels(c.box);
    const auto w = static_cast<float>(lines.width), h = static_cast<float>(lines.height);
    const auto [x, y] = placeText(box, w, h, static_cast<float>(style.outline), c);
    spinyard_picture_draw(lines.picture, 0, 0, lines.width, lines.height, x, y, w, h, -c.rotation,
                          box.x + box.width / 2 - x, box.y + box.height / 2 - y, c.color.r, c.color.g, c.color.b,
                          c.color.a);
}

} // namespace render
