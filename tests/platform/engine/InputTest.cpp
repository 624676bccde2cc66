#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "platform/physics/BoxCollider2D.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EngineInput = EngineTest;

TEST_F(EngineInput, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    const engine::Key space = *engine::keyFromName("Space");
    auto& input = engine.input();
    struct State {
        bool down, held, up;
    };
    auto state = [&] { return State{input.getKeyDown(space), input.getKey(space), input.getKeyUp(space)}; };
    auto expect = [&](State want, const char* when) {
        const State got = state();
        EXPECT_EQ(got.down, want.down) << when;
        EXPECT_EQ(got.held, want.held) << when;
        EXPECT_EQ(got.up, want.up) << when;
    };

    input.setKey(space, true);
    expect({false, false, false}, "queued until the next frame");
    frames(1);
    expect({true, true, false}, "first frame");
    frames(1);
    expect({false, true, false}, "held");
    input.setKey(space, false);
    frames(1);
    expect({false, false, true}, "released");
    frames(1);
    expect({false, false, false}, "after");

    input.setKey(space, true);
    input.setKey(space, false);
    frames(1);
    expect({true, false, false}, "pressed and let go between frames still counts once");
    frames(1);
    expect({false, false, false}, "tap over");

    input.setKey(space, true);
    input.setKey(space, false);
    input.setKey(space, true);
    frames(1);
    expect({true, true, false}, "let go and pressed again between frames: held");
    EXPECT_TRUE(input.getKey("space")) << "names ignore case";
}

TEST_F(EngineInput, KeyNamesRoundTripAndUnknownNamesAreRefused) {
    for (const char* name : {"A", "Z", "0", "9", "F1", "F12", "Escape", "Return", "LeftControl", "Down"}) {
        const auto key = engine::keyFromName(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(engine::keyName(*key), name);
    }
    for (const char* name : {"", "F13", "Shift", "AA", "Spacebar"}) EXPECT_FALSE(engine::keyFromName(name)) << name;
    EXPECT_FALSE(engine.input().getKeyDown("Nope"));
    EXPECT_FALSE(engine.input().getKey(engine::kKeyCount)) << "out of range reads as up";
    engine.input().setKey(engine::kKeyCount, true);
}

// Gives its object's collider a place in the stacking order.
class Depth : public engine::Component, public engine::HitOrderSource {
public:
    explicit Depth(int64_t depth) : depth_(depth) {}
    int64_t hitOrder() const override { return depth_; }

private:
    int64_t depth_;
};

class Clicks : public Recorder, public engine::PointerHandler {
public:
    using Recorder::Recorder;
    void onPointerDown(const engine::PointerEvent&) override { note("down"); }
    void onPointerMove(const engine::PointerEvent&) override { note("move"); }
    void onPointerUp(const engine::PointerEvent&) override { note("up"); }
    void onPointerClick(const engine::PointerEvent&) override { note("click"); }

protected:
    void onCreate() override {}
    void onEnable() override {}
    void onStart() override {}
    void onFrame() override {}
    void onDisable() override {}
};

class EnginePointer : public EngineTest {
protected:
    engine::SceneObject& target(const char* name, engine::Vec2 world, int64_t depth) {
        auto& o = engine.createRoot(name);
        o.transform().setLocalPosition({world.x, world.y, 0});
        o.addComponent<Depth>(depth);
        o.addComponent<physics::BoxCollider2D>();
        o.addComponent<Clicks>(journal, name);
        return o;
    }
    void pointer(engine::PointerInput::Type type, engine::Vec2 world) {
        engine.input().queuePointer({type, engine.viewport().worldToScreen(world)});
    }
    void tap(engine::Vec2 world) {
        pointer(engine::PointerInput::Type::Down, world);
        frames(1);
        pointer(engine::PointerInput::Type::Up, world);
        frames(1);
    }
};

TEST_F(EnginePointer, TapGoesToTheTopmostTargetUnderThePointer) {
    target("Low", {0, 0}, 1);
    auto& high = target("High", {20, 0}, 5);
    target("Aside", {300, 0}, 9);
    frames(1);

    tap({10, 0});
    EXPECT_THAT(take(), ElementsAre("High.down", "High.up", "High.click"));
    tap({-40, 0});
    EXPECT_THAT(take(), ElementsAre("Low.down", "Low.up", "Low.click")) << "only Low covers that point";
    tap({0, 400});
    EXPECT_THAT(take(), IsEmpty()) << "nothing there";

    high.setActive(false);
    tap({10, 0});
    EXPECT_THAT(take(), ElementsAre("Low.down", "Low.up", "Low.click")) << "a hidden target is no target";
    high.setActive(true);
    engine.destroy(high);
    frames(1);
    take();
    tap({10, 0});
    EXPECT_THAT(take(), ElementsAre("Low.down", "Low.up", "Low.click")) << "nor a destroyed one";
}

TEST_F(EnginePointer, DragAwayOrReleaseElsewhereIsNoClick) {
    target("A", {0, 0}, 1);
    target("B", {200, 0}, 1);
    frames(1);

    pointer(engine::PointerInput::Type::Down, {0, 0});
    pointer(engine::PointerInput::Type::Move, {30, 0});
    pointer(engine::PointerInput::Type::Up, {30, 0});
    frames(1);
    EXPECT_THAT(take(), ElementsAre("A.down", "A.move", "A.up")) << "moved beyond the slop";

    pointer(engine::PointerInput::Type::Down, {0, 0});
    frames(1);
    pointer(engine::PointerInput::Type::Up, {200, 0});
    frames(1);
    EXPECT_THAT(take(), ElementsAre("A.down", "A.up")) << "the press owns the release; released over B";

    pointer(engine::PointerInput::Type::Down, {0, 0});
    pointer(engine::PointerInput::Type::Move, {5, 5});
    pointer(engine::PointerInput::Type::Up, {5, 5});
    frames(1);
    EXPECT_THAT(take(), ElementsAre("A.down", "A.move", "A.up", "A.click")) << "a small wobble is still a click";
    EXPECT_FALSE(engine.input().pointerHeld());
}

TEST_F(EnginePointer, TargetWithoutAHandlerPassesTheEventToItsParent) {
    auto& button = engine.createRoot("Button");
    button.addComponent<Clicks>(journal, "Button");
    auto& face = button.addChild("Face");
    face.addComponent<physics::BoxCollider2D>();
    frames(1);
    tap({0, 0});
    EXPECT_THAT(take(), ElementsAre("Button.down", "Button.up", "Button.click"));
}

TEST_F(EnginePointer, ColliderFollowsItsObjectsScaleAndRotation) {
    auto& o = target("Turned", {0, 0}, 1);
    o.transform().setLocalScale({2, 1, 1});
    o.transform().setLocalRotation(90);
    // 100 x 100 scaled to 200 wide, then turned upright: 100 wide, 200 tall.
    EXPECT_TRUE(engine.pointers().topmostAt({0, 90}));
    EXPECT_FALSE(engine.pointers().topmostAt({90, 0}));
    EXPECT_EQ(engine.pointers().topmostAt({0, 90}, &o), nullptr) << "an excluded subtree is skipped";
}

// Loads another scene at once from its click, freeing its own object mid-dispatch.
class LoadsOnClick : public engine::Component, public engine::PointerHandler {
public:
    void onPointerClick(const engine::PointerEvent&) override { engine().scenes().loadNow(0); }
};

TEST_F(EnginePointer, HandlerThatReplacesTheSceneEndsTheDispatch) {
    engine.scenes().buildList().add(0, "Start", [](engine::Engine& e) { e.createRoot("Fresh"); });
    auto& button = target("Button", {0, 0}, 1);
    button.addComponent<LoadsOnClick>();
    button.addComponent<Clicks>(journal, "after");
    frames(1);
    tap({0, 0});
    EXPECT_THAT(take(), ElementsAre("Button.down", "after.down", "Button.up", "after.up", "Button.click",
                                    "Button.destroy", "after.destroy"))
        << "the click stops at the handler that replaced the scene";
    EXPECT_NE(engine.findObject("Fresh"), nullptr);
}

TEST(EngineScreen, ScreenAndWorldMapBothWays) {
    const engine::Engine engine;
    EXPECT_EQ(engine.viewport().screenToWorld({360, 640}), (engine::Vec2{0, 0}));
    EXPECT_EQ(engine.viewport().screenToWorld({0, 0}), (engine::Vec2{-360, 640})) << "screen y runs down";
    EXPECT_EQ(engine.viewport().worldToScreen({-360, 640}), (engine::Vec2{0, 0}));
}

} // namespace
} // namespace enginetest
