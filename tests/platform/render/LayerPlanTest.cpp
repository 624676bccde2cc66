#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/LayerPlan.h"

namespace render {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A board in miniature, one command each, in list order: the background, a decoration under
// the board, the slot under a spinner, the spinner, the badge over it, and the next slot
// beside them. Each command's pixels are given as they are (the renderer measures them).
enum : std::size_t { kBackground, kDecoration, kSlot, kSpinner, kBadge, kNextSlot, kCount };

struct Thing {
    PixelBox bound;
    float turn = 0;   // changes the command (its fingerprint), not its pixels
    bool shown = true;
};

class Board {
public:
    Board() {
        things[kBackground] = {{0, 0, 1000, 1000}};
        things[kDecoration] = {{500, 500, 40, 40}};   // away from the board
        things[kSlot] = {{100, 100, 100, 100}};
        things[kSpinner] = {{110, 110, 80, 80}};
        things[kBadge] = {{170, 170, 30, 30}};
        things[kNextSlot] = {{250, 100, 100, 100}};
    }

    // One frame: the spinner turns, then `change` has its way; true when the layer stands.
    bool frame(const std::function<void()>& change = {}) {
        things[kSpinner].turn += 7;
        if (change) change();
        list.clear();
        bounds.clear();
        commandOf.assign(kCount, SIZE_MAX);
        for (std::size_t i = 0; i < kCount; ++i) {
            if (!things[i].shown) continue;
            commandOf[i] = list.commands().size();
            list.addQuad({static_cast<float>(i), 0, 1, 1}, kGrey, things[i].turn);
            bounds.push_back(things[i].bound);
        }
        changes.take(list);
        const bool stands = plan.follow(list, changes, bounds, lastBounds, 1);
        if (!stands && plan.steadyCount(list, bounds, 1) > 0) plan.bake();
        lastBounds = bounds;
        return stands;
    }
    void settle() {
        for (uint32_t i = 0; i <= LayerPlan::kSteadyFrames; ++i) frame();
    }
    bool inLayer(std::size_t thing) const { return commandOf[thing] != SIZE_MAX && plan.holds(commandOf[thing]); }

    Thing things[kCount];
    LayerPlan plan;

private:
    DrawList list;
    FrameChanges changes;
    std::vector<PixelBox> bounds, lastBounds;
    std::vector<std::size_t> commandOf;
};

// What stays the same goes into the layer wherever it is in the list, unless it lies over
// something that changes: the slot after the turning spinner does, the badge over it does not.
TEST(LayerPlan, HoldsWhatStaysTheSameAndIsOverNothingThatChanges) {
    Board board;
    board.frame();
    EXPECT_FALSE(board.plan.any());   // nothing has stayed the same long enough yet
    board.settle();
    EXPECT_TRUE(board.frame());
    EXPECT_TRUE(board.inLayer(kBackground));
    EXPECT_TRUE(board.inLayer(kSlot));
    EXPECT_TRUE(board.inLayer(kNextSlot));
    EXPECT_TRUE(board.inLayer(kDecoration));
    EXPECT_FALSE(board.inLayer(kSpinner));
    EXPECT_FALSE(board.inLayer(kBadge));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(board.frame()) << "frame " << i;   // a turning spinner breaks nothing
}

// The layer stops standing for its commands as soon as painting from it would show something
// else than painting the list.
TEST(LayerPlan, BreaksWhenPaintingFromItWouldShowAnotherFrame) {
    struct Case {
        const char* what;
        std::function<void(Thing*)> change;
        std::size_t leaves;   // what the layer made anew at once must not hold
    };
    const Case cases[] = {
        {"a command in it changes", [](Thing* t) { t[kNextSlot].turn = 3; }, kNextSlot},
        {"a command in it moves", [](Thing* t) { t[kNextSlot].bound.x += 4; }, kNextSlot},
        {"a command in it goes", [](Thing* t) { t[kSlot].shown = false; }, kSlot},
        {"the base changes", [](Thing* t) { t[kBackground].turn = 1; }, kBackground},
        {"a command outside it moves under one in it", [](Thing* t) { t[kSpinner].bound = {260, 110, 80, 80}; },
         kNextSlot},
        {"a command under it moves", [](Thing* t) { t[kDecoration].bound = {120, 120, 40, 40}; }, kSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        board.settle();
        ASSERT_TRUE(board.frame());
        ASSERT_TRUE(board.inLayer(kNextSlot));
        EXPECT_FALSE(board.frame([&] { c.change(board.things); }));
        EXPECT_FALSE(board.inLayer(c.leaves));
        const bool remade = board.plan.any();   // not while the base itself changes
        EXPECT_EQ(remade, c.leaves != kBackground);
        EXPECT_EQ(board.frame(), remade) << "the layer made anew stands";
    }
}

// A thing that moves about or blinks under the board keeps the board's commands over its way
// out of the next layer, so the layer does not break each time it comes by.
TEST(LayerPlan, KeepsOutWhatLiesOverAThingThatMovesOrBlinksUnderIt) {
    struct Case {
        const char* what;
        std::function<void(Thing&, int)> motion;   // the decoration, by frame
    };
    const Case cases[] = {
        {"moving to and fro under the slot",
         [](Thing& t, int f) { t.bound = {120 + f % 7 * 5, 120, 40, 40}; }},
        {"blinking under the slot", [](Thing& t, int f) {
             t.bound = {120, 120, 40, 40};
             t.shown = f % 20 < 10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        board.settle();
        int breaks = 0;
        for (int f = 0; f < 120; ++f) breaks += board.frame([&] { c.motion(board.things[kDecoration], f); }) ? 0 : 1;
        EXPECT_LE(breaks, 3);
        EXPECT_FALSE(board.inLayer(kSlot));
        EXPECT_TRUE(board.inLayer(kNextSlot));
    }
}

} // namespace
} // namespace render
