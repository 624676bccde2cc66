#include <algorithm>
#include <cmath>
#include <string>

#include "WidgetScene.h"
#include "platform/widgets/ClickListener.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollView.h"

namespace {

// A store-like window 400 x 300 with 39 rows of 100 under a grid; the first row's top meets
// the window's top edge.
class Scrolling : public WidgetScene {
protected:
    engine::SceneObject* window = nullptr;
    engine::SceneObject* rows = nullptr;
    int clicks = 0;

    void SetUp() override {
        window = &engine.createRoot("StoreWindow");
        window->addComponent<widgets::ScrollView>().setSize(400, 300);
        window->addComponent<physics::BoxCollider2D>().size = {400, 300};
        rows = &window->addChild("GoodsScrollView");
        rows->transform().setLocalPosition({0, 100, 0});
        for (int i = 0; i < 39; ++i) {
            engine::SceneObject& row = spriteAt("Goods_" + std::to_string(i + 2), {0, 0}, 1, rows, {400, 100});
            if (i == 0) widgets::ClickListener::get(row).onClick.connect([this](engine::SceneObject&) { ++clicks; });
        }
        auto& grid = rows->addComponent<widgets::Grid>();
        grid.cellHeight = 100;
        grid.cellsPerLine = 1;
        frame();
    }
    float top() const { return rows->transform().position().y; }
    const widgets::ScrollView& view() const { return *window->getComponent<widgets::ScrollView>(); }

    // A finger that rests on the list before it lifts (it leaves the list where it put it),
    // and one that lifts while moving.
    static constexpr int kRest = 6;
    void place(engine::Vec2 from, engine::Vec2 to) { drag(from, to, 4, kRest); }
    void flick(engine::Vec2 from, engine::Vec2 to) { drag(from, to, 4, 0); }
    // Frames until the list has come to rest (at most 10 s).
    void settle() {
        for (int i = 0; i < 600 && view().moving(); ++i) frame();
    }
};

TEST_F(Scrolling, APlacingDragMovesTheRowsAndBothEndsHoldThemBack) {
    place({0, 0}, {0, 120});
    EXPECT_FLOAT_EQ(top(), 220);
    EXPECT_FALSE(view().moving());

    // Past the top the rows follow the finger only part of the way, and ease back once let go.
    pointer(engine::PointerInput::Type::Down, {0, 0});
    frame();
    pointer(engine::PointerInput::Type::Move, {0, -320});   // 120 to the top, 200 past it
    frame();
    EXPECT_FLOAT_EQ(top(), 100 - 200 * widgets::ScrollView::kPastEndFollow);
    frame(kRest);
    pointer(engine::PointerInput::Type::Up, {0, -320});
    frame(6);   // 0.1 s: a little over one time constant of the ease back
    EXPECT_GT(top(), 100 - 90 * std::exp(-0.1f / widgets::ScrollView::kEaseBackTimeConstant) - 2);
    EXPECT_LT(top(), 100);
    settle();
    EXPECT_FLOAT_EQ(top(), 100);

    for (int i = 0; i < 40; ++i) place({0, -100}, {0, 100});
    settle();
    // The last row's bottom rests on the window's bottom: 39 rows of 100 in a window of 300.
    EXPECT_FLOAT_EQ(top(), 100 + 3900 - 300);
}

TEST_F(Scrolling, AFlickCarriesTheListOnAndSlowsItDown) {
    flick({0, -100}, {0, 20});   // 120 in 4 frames: 1800 a second
    // The frame of the lift has moved it on once already.
    const float tau = widgets::ScrollView::kFlingTimeConstant;
    EXPECT_NEAR(view().speed(), 1800 * std::exp(-kFrame / tau), 1);
    const float lifted = top(), speed = view().speed();
    frame(18);   // 0.3 s: the speed falls to 1/e
    EXPECT_NEAR(view().speed(), speed / std::exp(1.0f), 5);
    EXPECT_GT(top(), lifted + 300) << "carried on after the finger lifted";
    settle();
    EXPECT_EQ(view().speed(), 0);
    // A fling's whole way is its speed times the time constant.
    EXPECT_NEAR(top() - lifted, speed * tau, speed * tau * 0.05f);
}

TEST_F(Scrolling, AFlingIntoAnEndRunsPastItAndComesToRestOnIt) {
    place({0, -100}, {0, 100});
    flick({0, 100}, {0, -100});   // down, towards the top
    float farthest = top();
    for (int i = 0; i < 30; ++i, frame()) farthest = std::min(farthest, top());
    EXPECT_LT(farthest, 99) << "runs past the top";
    EXPECT_GT(farthest, 100 - 150) << "but only a little";
    settle();
    EXPECT_FLOAT_EQ(top(), 100);
}

TEST_F(Scrolling, OnlyAFingerLiftedWhileMovingFlings) {
    struct Case {
        int restFrames;
        bool flings;
    };
    // 2 frames is 33 ms; 6 frames, 100 ms, is longer than a flick's pause.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{kRest, false}}) {
        SCOPED_TRACE(c.restFrames);
        place({0, 100}, {0, -100});
        settle();
        drag({0, -100}, {0, 20}, 4, c.restFrames);
        const float lifted = top();
        frame(10);
        EXPECT_EQ(top() > lifted + 10, c.flings);
        settle();
    }
}

// On a busy machine the frame after a finger's last move can take longer than a flick's pause:
// lifted in that frame, it still flings.
TEST_F(Scrolling, AFingerLiftedOneSlowFrameAfterItsLastMoveFlings) {
    pointer(engine::PointerInput::Type::Down, {0, -100});
    frame();
    for (int i = 1; i <= 4; ++i) {
        pointer(engine::PointerInput::Type::Move, {0, -100 + 30.0f * static_cast<float>(i)});
        frame();
    }
    pointer(engine::PointerInput::Type::Up, {0, 20});
    engine.frame(0.2f);
    const float lifted = top();
    frame(10);
    EXPECT_GT(top(), lifted + 10);
}

// A busy page can hand a whole flick to one frame: the moves and the lift together.
TEST_F(Scrolling, AFlickWhoseMovesAllArriveInOneFrameStillFlings) {
    pointer(engine::PointerInput::Type::Down, {0, -100});
    frame();
    frame(10);   // the finger rests, then flicks between two frames
    for (int i = 1; i <= 4; ++i) pointer(engine::PointerInput::Type::Move, {0, -100 + 30.0f * static_cast<float>(i)});
    pointer(engine::PointerInput::Type::Up, {0, 20});
    frame();
    const float lifted = top();
    frame(10);
    EXPECT_GT(top(), lifted + 10);
}

TEST_F(Scrolling, ATouchCatchesAMovingList) {
    flick({0, -100}, {0, 20});
    frame(5);
    pointer(engine::PointerInput::Type::Down, {0, 0});
    frame();
    const float caught = top();
    frame(10);
    EXPECT_FLOAT_EQ(top(), caught);
    pointer(engine::PointerInput::Type::Up, {0, 0});
    frame(10);
    EXPECT_FLOAT_EQ(top(), caught) << "lifted without moving: it stays";
}

TEST_F(Scrolling, ADragStartingOnAButtonScrollsWithoutClickingIt) {
    place({0, 100}, {0, 180});
    EXPECT_FLOAT_EQ(top(), 180);
    EXPECT_EQ(clicks, 0);
    place({0, 120}, {0, 0});
    tap({0, 100});
    EXPECT_EQ(clicks, 1);
    flick({0, 100}, {0, 160});   // lifted on the button while moving: the list flings on
    EXPECT_GT(view().speed(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ShortContentStaysAtTheTop) {
    for (std::size_t i = 2; i < rows->childCount(); ++i) rows->childAt(i).setActive(false);
    for (const float by : {150.0f, -150.0f}) {
        SCOPED_TRACE(by);
        flick({0, 0}, {0, by});
        settle();
        EXPECT_FLOAT_EQ(top(), 100);
    }
}

} // namespace
