#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/ClipStack.h"
#include "platform/render/DirtyAreas.h"
#include "platform/render/FrameChanges.h"
#include "platform/render/LayerPlan.h"
#include "platform/render/PaddedPicture.h"
#include "platform/core/DrawList.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/Viewport.h"
#include "platform/render/WebTexts.h"

namespace render {

// Draws a DrawList on the web page's canvas (its 2D context), as the window's renderer draws
// it: the design space letterboxed into the canvas's pixels, sprites painted by our art code
// at that scale and handed to the page once, cut into the same pieces, texts laid out by the
// same rules. A steady frame hands the page no new pictures.
//
// A phone paints in software: the renderer paints only what changed. What stays the same (the
// background, the board, the slots under the turning spinners) is painted once into a layer
// canvas (LayerPlan chooses it) and copied from there; only the places where a command changed
// or moved are painted again, each clipped to itself, from the layer and the commands outside
// it that reach into the place.
class WebRenderer {
public:
    struct Stats {
        std::size_t textPictures = 0;
        uint64_t picturesMade = 0;   // since the start (a steady frame adds none)
    };

    // `sprites` must outlive this object.
    explicit WebRenderer(const SpriteCatalogue& sprites);
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // True when the canvas's pixel size differs from the last frame drawn (the page was
    // resized or turned): the frame must be drawn again even if the list is the same.
    bool outputChanged() const;
    // The screen's safe-area insets in canvas pixels: the design area keeps clear of them.
    void setInsets(Insets insets);
    void draw(const DrawList& list);
    // The next draw paints the whole canvas, every command of it, without the layer (a canvas
    // whose pixels were lost; a check of what painting by parts shows).
    void forgetCanvas();

    // The mapping of the last frame drawn (input maps pointer positions back with it).
    const Viewport& viewport() const { return viewport_; }
    Stats stats() const { return {texts_.size(), picturesMade_ + texts_.created()}; }

    // Texts unused for this many frames lose their pictures.
    static constexpr uint64_t kKeepTextFrames = 120;

private:
    struct SpritePicture {
        int width = 0, height = 0;   // the painted picture, without padding
        float scale = 0;             // 0: not on the page yet
        float reach = 1;             // how far from its centre it shows anything (reachOf)
    };
    static float reachOf(const PaddedPicture& picture);

    // Which commands a walk paints: all, those the layer holds, those outside it.
    enum class Part { All, Layer, OutsideLayer };

    const SpritePicture* sprite(int id);
    void drawBase(const DrawList& list);   // the letterbox and the backdrop, if the list has one
    void drawCommands(const DrawList& list, std::size_t from, Part part, const PixelBox* area);
    void updateLayer(const DrawList& list, std::size_t base, bool sameOutput);
    void paint(const DrawList& list, std::size_t base, const PixelBox* area);
    void measure(const DrawList& list);
    PixelBox boundOf(const DrawList& list, const DrawCommand& c);
    bool findDirty(const DrawList& list, std::size_t base);
    void drawSprite(const DrawCommand& c);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawList& list, const DrawCommand& c);

    const SpriteCatalogue& catalogue_;
    std::vector<SpritePicture> sprites_;   // by sprite id
    std::vector<int> reportedIds_;
    WebTexts texts_;
    Viewport viewport_;
    ClipStack clips_;
    uint64_t frame_ = 0;
    uint64_t picturesMade_ = 0;
    Color background_{0.10f, 0.11f, 0.14f, 1};
    Color letterbox_{0.03f, 0.03f, 0.04f, 1};
    Insets insets_;
    bool insetsChanged_ = false;
    bool painted_ = false;   // the canvas shows the last frame drawn, at this viewport
    FrameChanges changes_;
    std::vector<PixelBox> bounds_, lastBounds_;   // by command: the pixels each may touch
    DirtyAreas dirty_;
    LayerPlan layer_;
    uint64_t bakedAt_ = 0, bakedBefore_ = 0;   // the frames the layer was last painted in
    bool layerBarred_ = false;   // the next draw paints without the layer (forgetCanvas)
    std::size_t lastBase_ = 0;   // commands the last frame's base drew (1: a backdrop)
    int layerWidth_ = 0, layerHeight_ = 0;
    float layerScale_ = 0;
};

} // namespace render
