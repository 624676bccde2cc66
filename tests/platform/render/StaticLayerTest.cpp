// The static layer: what stays the same between frames is drawn once into a texture and
// copied back. A frame drawn over the layer must be pixel for pixel the frame a fresh
// renderer draws in full, also right after something inside the layer changed.
#include "RenderFixture.h"

#include "platform/render/StaticLayer.h"

namespace render::testing {
namespace {

class StaticLayerTest : public RenderTest {
protected:
    // A background that stays, a clipped row that stays, a text that stays, then a turning
    // sprite and a counter on top that change every frame.
    void frame(int turn, Color background = {0.2f, 0.6f, 0.3f, 1}) {
        list.clear();
        list.addSprite(white, {0, 0, 720, 1280}, background);
        list.pushClip({0, 200, 300, 100});
        list.addSprite(framed, {-100, 200, 300, 120}, {1, 1, 1, 1});
        list.popClip();
        list.addText("金币 1.73K", {0, -300, 500, 80}, 48, kWhite, TextAlign::Center, true, false, true);
        list.addSprite(halves, {0, 0, 200, 100}, {1, 1, 1, 0.8f}, static_cast<float>(turn) * 7.5f);
        counter = std::to_string(turn);
        list.addText(counter, {0, 400, 300, 60}, 36, kRed);
    }

    static Image freshDraw(FontLibrary& fonts, SpriteCatalogue& sprites, const DrawList& list) {
        Snapshot fresh(fonts, sprites);
        std::optional<Image> image = fresh.render(list);
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }

    std::string counter;
};

TEST_F(StaticLayerTest, FramesOverTheLayerMatchAFullDraw) {
    for (int turn = 0; turn < 5; ++turn) {
        frame(turn);
        const Image layered = shot(list);
        const Image full = freshDraw(fonts, sprites, list);
        EXPECT_EQ(layered.rgba, full.rgba) << "frame " << turn;
    }
}

TEST_F(StaticLayerTest, AChangeInsideTheLayerIsDrawnAtOnce) {
    for (int turn = 0; turn < 4; ++turn) {
        frame(turn);
        shot(list);
    }
    frame(4, {0.7f, 0.1f, 0.1f, 1});  // the background under everything turns red
    const Image changed = shot(list);
    EXPECT_EQ(changed.rgba, freshDraw(fonts, sprites, list).rgba);
    EXPECT_EQ(at(changed, -300, -500), (Rgb{179, 26, 26}));
    frame(5, {0.7f, 0.1f, 0.1f, 1});
    EXPECT_EQ(shot(list).rgba, freshDraw(fonts, sprites, list).rgba);
}

TEST_F(StaticLayerTest, FramesAfterAPassingChangeMatchAFullDraw) {
    // The background changes on the second frame only: the layer is cut to nothing, then baked
    // again over it; opaque fills are stored unblended, translucent ones blend.
    const unsigned frames = 70;
    for (unsigned turn = 0; turn < frames; ++turn) {
        frame(static_cast<int>(turn), turn == 1 ? Color{0.7f, 0.1f, 0.1f, 1} : Color{0.2f, 0.6f, 0.3f, 1});
        list.addQuad({200, -400, 120, 80}, {0.9f, 0.8f, 0.1f, 1});     // opaque: stored unblended
        list.addQuad({220, -380, 120, 80}, {0.1f, 0.2f, 0.9f, 0.5f});  // blended over it
        const Image layered = shot(list);
        if (turn % 20 != 0 && turn + 3 < frames && turn > 3) continue;
        EXPECT_EQ(layered.rgba, freshDraw(fonts, sprites, list).rgba) << "frame " << turn;
        EXPECT_EQ(at(layered, 150, -430), (Rgb{230, 204, 26})) << "frame " << turn;
    }
}

// The layer ends where no clip is open and stops at the first command that changed.
TEST(StaticLayer, TheUnchangedRunEndsOutsideClips) {
    DrawList list;
    const auto build = [&list](float moving) {
        list.clear();
        list.addQuad({0, 0, 10, 10}, {1, 1, 1, 1});
        list.pushClip({0, 0, 100, 100});
        list.addQuad({0, 0, 20, 20}, {1, 1, 1, 1});
        list.addQuad({moving, 0, 20, 20}, {1, 1, 1, 1});
        list.popClip();
        list.addQuad({0, 0, 30, 30}, {1, 1, 1, 1});
    };
    StaticLayer layer;
    build(0);
    EXPECT_EQ(layer.unchangedPrefix(list), 0u);  // nothing to compare with yet
    build(0);
    EXPECT_EQ(layer.unchangedPrefix(list), 6u);
    build(5);  // inside the clip: the run stops before the clip was opened
    EXPECT_EQ(layer.unchangedPrefix(list), 1u);
    list.clear();
    list.addQuad({0, 0, 10, 10}, {1, 1, 1, 1});
    EXPECT_EQ(layer.unchangedPrefix(list), 1u);
    build(5);  // commands past the shorter list are not taken as unchanged
    EXPECT_EQ(layer.unchangedPrefix(list), 1u);
}

// The same pass tells the window whether the frame changed at all: any command, or the count.
TEST(StaticLayer, TellsWhetherTheWholeFrameIsTheSame) {
    DrawList list;
    StaticLayer layer;
    const auto take = [&](int quads, float x) {
        list.clear();
        for (int i = 0; i < quads; ++i) list.addQuad({i == quads - 1 ? x : 0, 0, 10, 10}, {1, 1, 1, 1});
        layer.unchangedPrefix(list);
        return layer.sameAsLast();
    };
    EXPECT_FALSE(take(3, 0));  // the first frame
    EXPECT_TRUE(take(3, 0));
    EXPECT_FALSE(take(3, 5));  // its last command moved
    EXPECT_TRUE(take(3, 5));
    EXPECT_FALSE(take(2, 0));  // shorter
    EXPECT_FALSE(take(3, 5));  // longer again
}

} // namespace
} // namespace render::testing
