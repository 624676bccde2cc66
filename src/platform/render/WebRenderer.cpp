#include "platform/render/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Backdrop.h"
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

void WebRenderer::draw(const DrawList& list) {
    int width = 0, height = 0;
    spinyard_canvas_size(&width, &height);
    viewport_ = Viewport::fit(width, height, insets_);
    insetsChanged_ = false;
    ++frame_;
    spinyard_draw_begin(letterbox_.r, letterbox_.g, letterbox_.b);
    if (viewport_.scale <= 0) return;

    std::size_t from = 0;
    if (const DrawCommand* backdrop = Backdrop::of(list)) {
        DrawCommand cover = *backdrop;
        cover.box = Backdrop::coverBox(viewport_);
        drawSprite(cover);
        from = 1;
    } else {
        const PixelBox area = PixelBox::around(viewport_.designArea());
        spinyard_fill_rect(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                           static_cast<float>(area.height), background_.r, background_.g, background_.b, 1);
    }
    clips_.walk(
        list, viewport_, [](const PixelBox& box) { spinyard_clip(box.x, box.y, box.width, box.height); },
        [&](const DrawCommand& c) {
            if (c.kind == DrawCommand::Kind::Sprite) drawSprite(c);
            if (c.kind == DrawCommand::Kind::Quad) drawQuad(c);
            if (c.kind == DrawCommand::Kind::Text) drawText(list, c);
        },
        from, SIZE_MAX, from > 0);
    if (frame_ % kEvictEvery == 0) texts_.evictUnused(frame_, kKeepTextFrames);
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
    entry = {picture.width, picture.height, viewport_.scale};
    ++picturesMade_;
    return &entry;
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
