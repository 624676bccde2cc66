#include <gtest/gtest.h>

#include "platform/render/Backdrop.h"

namespace render {
namespace {

TEST(Backdrop, OnlyAFirstUnturnedSpriteOverTheWholeDesignAreaIsOne) {
    struct Case {
        const char* what;
        DrawCommand::Kind kind;
        Box box;
        float rotation;
        bool first;
        bool backdrop;
    };
    const Box whole{0, 0, 720, 1280};
    for (const Case& c : {Case{"the background", DrawCommand::Kind::Sprite, whole, 0, true, true},
                          Case{"not first", DrawCommand::Kind::Sprite, whole, 0, false, false},
                          Case{"a quad", DrawCommand::Kind::Quad, whole, 0, true, false},
                          Case{"turned", DrawCommand::Kind::Sprite, whole, 10, true, false},
                          Case{"smaller", DrawCommand::Kind::Sprite, {0, 0, 700, 1280}, 0, true, false},
                          Case{"off centre", DrawCommand::Kind::Sprite, {20, 0, 720, 1280}, 0, true, false}}) {
        SCOPED_TRACE(c.what);
        DrawList list;
        if (!c.first) list.addSprite(1, {0, 0, 10, 10}, {1, 1, 1, 1});
        if (c.kind == DrawCommand::Kind::Sprite)
            list.addSprite(2, c.box, {1, 1, 1, 1}, c.rotation);
        else
            list.addQuad(c.box, {1, 1, 1, 1});
        EXPECT_EQ(Backdrop::of(list) != nullptr, c.backdrop);
    }
    EXPECT_EQ(Backdrop::of(DrawList{}), nullptr);
}

// The cover box reaches every edge of the output from the design area's centre, with the
// design's aspect, wherever the insets put the design area.
TEST(Backdrop, TheCoverBoxReachesEveryEdgeOfTheOutput) {
    struct Case {
        const char* what;
        int width, height;
        Insets insets;
    };
    for (const Case& c : {Case{"the design size", 720, 1280, {}}, Case{"a tall phone", 780, 1688, {}},
                          Case{"a tablet", 1640, 2360, {}}, Case{"a wide window", 1200, 700, {}},
                          Case{"a phone with a notch", 780, 1688, {94, 0, 68, 0}}}) {
        SCOPED_TRACE(c.what);
        const Viewport v = Viewport::fit(c.width, c.height, c.insets);
        const Box cover = Backdrop::coverBox(v);
        EXPECT_NEAR(cover.width / cover.height, 720.0f / 1280.0f, 0.01f);
        const PixelRect pixels = v.toPixels(cover);
        EXPECT_LE(pixels.x, 0);
        EXPECT_LE(pixels.y, 0);
        EXPECT_GE(pixels.x + pixels.width, static_cast<float>(c.width));
        EXPECT_GE(pixels.y + pixels.height, static_cast<float>(c.height));
    }
}

} // namespace
} // namespace render
