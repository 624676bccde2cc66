#include <gtest/gtest.h>

#include "platform/render/ClipStack.h"

namespace render {
namespace {

DrawCommand command(DrawCommand::Kind kind, Box box, float rotation = 0, float fontSize = 0) {
    DrawCommand c;
    c.kind = kind;
    c.box = box;
    c.rotation = rotation;
    c.fontSize = fontSize;
    return c;
}

// A clip over the design area's middle (design x -100..100, y -100..100) at one pixel a unit:
// what lies wholly outside it is skipped, what may touch it is drawn.
TEST(ClipStack, SkipsOnlyWhatCannotReachTheClip) {
    const Viewport viewport = Viewport::fit(720, 1280);
    const PixelBox clip = PixelBox::around(viewport.toPixels({0, 0, 200, 200}));
    using K = DrawCommand::Kind;
    struct Case {
        const char* what;
        DrawCommand c;
        bool drawn;
    };
    const Case cases[] = {
        {"a sprite inside", command(K::Sprite, {0, 0, 50, 50}), true},
        {"a quad across the edge", command(K::Quad, {100, 0, 50, 50}), true},
        {"a sprite far below (a list row out of sight)", command(K::Sprite, {0, -400, 600, 100}), false},
        {"a quad beside it", command(K::Quad, {200, 0, 100, 100}), false},
        {"a sprite just off the corner", command(K::Sprite, {140, 140, 60, 60}), false},
        {"the same turned: its corner swings in", command(K::Sprite, {140, 140, 60, 60}, 45), true},
        {"a turned sprite far off", command(K::Sprite, {300, 300, 60, 60}, 30), false},
        {"a text whose line runs in sideways", command(K::Text, {-300, 0, 40, 40}, 0, 30), true},
        {"a text just over the top (its line may stand out)", command(K::Text, {0, 125, 200, 20}, 0, 30), true},
        {"a text far above", command(K::Text, {0, 400, 200, 40}, 0, 30), false},
        {"a turned text far off (no bound kept)", command(K::Text, {0, 400, 200, 40}, 10, 30), true},
    };
    for (const Case& c : cases) EXPECT_EQ(ClipStack::mayReach(c.c, viewport, clip), c.drawn) << c.what;
}

// A walk draws what the clips let through, in order: a scrolled list's rows out of sight are
// not handed to the renderer, everything after the clip is.
TEST(ClipStack, AWalkHandsOnOnlyTheRowsInSight) {
    DrawList list;
    list.pushClip({0, 0, 400, 300});
    for (int row = 0; row < 10; ++row) list.addQuad({0, 100.0f - row * 100, 380, 90}, {1, 1, 1, 1});
    list.popClip();
    list.addQuad({0, -500, 100, 100}, {1, 0, 0, 1});
    ClipStack clips;
    std::vector<float> drawn;
    clips.walk(list, Viewport::fit(720, 1280), [](const PixelBox&) {}, [&](const DrawCommand& c) { drawn.push_back(c.box.y); });
    EXPECT_EQ(drawn, (std::vector<float>{100, 0, -100, -500}));
}

} // namespace
} // namespace render
