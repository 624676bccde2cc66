// What an opaque command covers is not drawn in the window, and the frame stays the same to the
// pixel: whatever lies under an opaque cover, or nothing, gives one picture.
#include "RenderFixture.h"

#include <functional>

#include "platform/render/Occlusion.h"

namespace render::testing {
namespace {

class OcclusionTest : public RenderTest {
protected:
    OcclusionTest() {
        // Opaque inside a transparent rim, as a window's panel with soft edges.
        rimmed = sprites.add({"rimmed", 40, 40, 0, [](Image& image, float) {
                                  paintSolid(image, {240, 200, 40});
                                  const int rim = image.width / 10;
                                  for (int y = 0; y < image.height; ++y)
                                      for (int x = 0; x < image.width; ++x)
                                          if (x < rim || y < rim || x >= image.width - rim || y >= image.height - rim)
                                              image.pixel(x, y)[3] = 0;
                              }});
    }

    Image freshShot(const DrawList& frame) {
        Snapshot fresh(fonts, sprites);
        std::optional<Image> image = fresh.render(frame);
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }

    // The background, what lies under the cover (when `under`), then the cover.
    DrawList frame(bool under, const std::function<void(DrawList&)>& cover) {
        DrawList out;
        out.addSprite(white, {0, 0, 720, 1280}, {0.2f, 0.3f, 0.6f, 1});
        if (under) {
            out.addSprite(halves, {-40, 20, 160, 80}, kWhite, 33);       // turned
            out.addText("金币 1.73K", {0, -60, 300, 60}, 40, kWhite);
            out.addQuad({60, 80, 80, 40}, {0.9f, 0.1f, 0.1f, 0.6f});
        }
        cover(out);
        return out;
    }

    int rimmed = -1;
};

TEST_F(OcclusionTest, WhatAnOpaqueCoverHidesLeavesTheFrameAsItWas) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> cover;
    };
    const Case cases[] = {
        {"an opaque fill", [](DrawList& l) { l.addQuad({0, 0, 480, 400}, {0.1f, 0.8f, 0.3f, 1}); }},
        {"a one-colour picture", [this](DrawList& l) { l.addSprite(white, {0, 0, 480, 400}, {0.5f, 0.5f, 0.5f, 1}); }},
        {"a picture with a border", [this](DrawList& l) { l.addSprite(framed, {0, 0, 480, 400}, kWhite); }},
        {"a picture with a transparent rim", [this](DrawList& l) { l.addSprite(rimmed, {0, 0, 560, 480}, kWhite); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image covered = freshShot(frame(true, c.cover));
        EXPECT_EQ(covered.rgba, freshShot(frame(false, c.cover)).rgba);
        // Over frames, with the static layer in play, too.
        for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(shot(frame(true, c.cover)).rgba, covered.rgba) << "frame " << turn;
    }
}

TEST_F(OcclusionTest, WhatPeeksOutOrShowsThroughIsDrawn) {
    const auto blueRight = [](const Image& image) { return pixelsNear(image, {250, 0, 40, 40}, {0, 0, 255}, 10); };
    // The picture's right half reaches past the cover's edge.
    const auto peeking = [this](DrawList& l) {
        l.addSprite(halves, {200, 0, 160, 40}, kWhite);
        l.addQuad({0, 0, 480, 400}, {0.1f, 0.8f, 0.3f, 1});
    };
    EXPECT_GT(blueRight(freshShot(frame(false, peeking))), 100);
    // Under a cover that is not opaque, or is turned, everything below still shows.
    const std::function<void(DrawList&)> covers[] = {
        [](DrawList& l) { l.addQuad({0, 0, 480, 400}, {0.1f, 0.8f, 0.3f, 0.5f}); },     // see-through
        [](DrawList& l) { l.addQuad({0, 0, 480, 400}, {0.1f, 0.8f, 0.3f, 1}, 0, 0.5f); }, // half filled
    };
    for (const auto& cover : covers) EXPECT_NE(freshShot(frame(true, cover)).rgba, freshShot(frame(false, cover)).rgba);
    // Turned a quarter, a wide cover stands upright: what its unturned box would hold shows.
    const auto turned = [this](DrawList& l) {
        l.addSprite(halves, {300, 0, 80, 40}, kWhite);
        l.addQuad({0, 0, 720, 240}, {0.1f, 0.8f, 0.3f, 1}, 90);
    };
    EXPECT_GT(pixelsNear(freshShot(frame(false, turned)), {320, 0, 30, 30}, {0, 0, 255}, 10), 100);
}

// Covers count only above what they cover, and only whole: a box partly outside every cover,
// or drawn after it, is drawn.
TEST(Occlusion, HidesOnlyWhatALaterOpaqueBoxCoversWhole) {
    struct Case {
        const char* what;
        PixelBox reach;
        bool coverFirst;
        bool hidden;
    };
    const PixelBox cover{100, 100, 200, 200};
    const Case cases[] = {
        {"inside, below the cover", {120, 120, 50, 50}, false, true},
        {"touching its edges, below", {100, 100, 200, 200}, false, true},
        {"a pixel past its edge", {99, 120, 50, 50}, false, false},
        {"inside, but drawn after it", {120, 120, 50, 50}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Occlusion occlusion;
        occlusion.begin(3);
        if (c.coverFirst) occlusion.note(1, cover, cover);
        occlusion.note(c.coverFirst ? 2 : 1, c.reach, {});
        if (!c.coverFirst) occlusion.note(2, cover, cover);
        occlusion.resolve();
        EXPECT_EQ(occlusion.hidden(c.coverFirst ? 2 : 1), c.hidden);
        EXPECT_FALSE(occlusion.hidden(c.coverFirst ? 1 : 2)) << "the cover itself";
        EXPECT_FALSE(occlusion.hidden(0)) << "never noted";
    }
}

} // namespace
} // namespace render::testing
