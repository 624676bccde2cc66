#include <cstdint>
#include <limits>

#include "CanvasFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Widget.h"

namespace canvas_test {
namespace {

using engine::Vec2;

// Any other pointer target's order.
class FixedOrder : public engine::Component, public engine::HitOrderSource {
public:
    explicit FixedOrder(int64_t order) : order_(order) {}
    int64_t hitOrder() const override { return order_; }

private:
    int64_t order_;
};

class CanvasPointerTest : public CanvasFixture {};

struct OrderCase {
    int first, second;
    const char* expected;
};

TEST_F(CanvasPointerTest, HigherSortingOrderTakesThePointer) {
    const OrderCase cases[] = {
        {0, 1, "second"},
        {10, -10, "first"},
        {-32768, -32767, "second"},
        {32767, 0, "first"},
        {-1000000, -32767, "second"},   // clamped to the lowest order
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " vs " << c.second);
        engine::SceneObject& a = makeCanvas("A", c.first);
        engine::SceneObject& b = makeCanvas("B", c.second);
        logClicks(addPanel(a, "first", {200, 200}));
        logClicks(addPanel(b, "second", {200, 200}, {50, 50}));
        frame();
        clicks.clear();
        tap({25, 25});
        EXPECT_EQ(clicks, std::vector<std::string>{c.expected});
        engine.destroy(a);
        engine.destroy(b);
        frame();
    }
}

// Two shell canvases share the top order; the pointer must go to the one drawn on top.
TEST_F(CanvasPointerTest, CanvasesOfEqualOrderTakeThePointerAsTheyDraw) {
    engine::SceneObject& a = makeCanvas("A", 32767);
    engine::SceneObject& deep = addPanel(addPanel(addPanel(a, "a1", {300, 300}), "a2", {300, 300}), "deep", {300, 300});
    deep.getComponent<canvas::Image>()->color = {1, 0, 0, 1};
    engine::SceneObject& b = makeCanvas("B", 32767);
    addPanel(b, "front", {300, 300}).getComponent<canvas::Image>()->color = {0, 0, 1, 1};
    logClicks(deep);
    logClicks(*b.child("front"));
    frame();
    tap({0, 0});
    EXPECT_EQ(engine.drawing().list().commands().back().color, (render::Color{0, 0, 1, 1}));

    auto& canvasA = *a.getComponent<canvas::Canvas>();
    canvasA.setEnabled(false);
    canvasA.setEnabled(true);   // enabled last: now on top
    frame();
    tap({0, 0});
    EXPECT_EQ(engine.drawing().list().commands().back().color, (render::Color{1, 0, 0, 1}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "deep"}));
}

TEST_F(CanvasPointerTest, CanvasIsAboveAColliderAtAnyDepth) {
    // Game toolkit depths, then the highest order any other target may take.
    const int64_t depths[] = {0, -5, std::numeric_limits<int>::max(), canvas::Canvas::kHitOrderBase - 1};
    for (const int64_t depth : depths) {
        SCOPED_TRACE(depth);
        engine::SceneObject& widget = engine.createRoot("widget");
        if (depth <= std::numeric_limits<int>::max())
            widget.addComponent<widgets::Widget>().setDepth(static_cast<int>(depth));
        else
            widget.addComponent<FixedOrder>(depth);
        widget.addComponent<physics::BoxCollider2D>().size = {400, 400};
        logClicks(widget);
        engine::SceneObject& shell = makeCanvas("shell", canvas::Canvas::kMinSortingOrder);
        engine::SceneObject& panel = addPanel(shell, "panel", {100, 100});
        logClicks(panel);
        frame();
        clicks.clear();

        tap({0, 0});
        tap({150, 150});   // beside the panel the widget is hit
        panel.setActive(false);
        tap({0, 0});
        EXPECT_EQ(clicks, (std::vector<std::string>{"panel", "widget", "widget"}));
        engine.destroy(widget);
        engine.destroy(shell);
        frame();
    }
}

TEST_F(CanvasPointerTest, ChildrenAndLaterSiblingsAreAbove) {
    engine::SceneObject& shell = makeCanvas("shell");
    engine::SceneObject& back = addPanel(shell, "back", {300, 300});
    engine::SceneObject& front = addPanel(shell, "front", {300, 300}, {100, 0});
    engine::SceneObject& backChild = addPanel(back, "backChild", {100, 100}, {50, 0});
    for (engine::SceneObject* o : {&back, &front, &backChild}) logClicks(*o);
    frame();

    tap({-100, 0});   // only the earlier panel there
    tap({50, 0});     // all three overlap: the later sibling's subtree is on top
    back.setSiblingIndex(1);
    tap({50, 0});     // now the child of the moved panel, above its parent
    EXPECT_EQ(clicks, (std::vector<std::string>{"back", "front", "backChild"}));
}

TEST_F(CanvasPointerTest, WhatIsNotShownLetsThePointerThrough) {
    struct Case {
        const char* name;
        void (*hide)(engine::SceneObject& canvasObject, engine::SceneObject& panel);
    };
    const Case cases[] = {
        {"object hidden", [](engine::SceneObject&, engine::SceneObject& p) { p.setActive(false); }},
        {"image disabled", [](engine::SceneObject&, engine::SceneObject& p) {
             p.getComponent<canvas::Image>()->setEnabled(false);
         }},
        {"not a pointer target", [](engine::SceneObject&, engine::SceneObject& p) {
             p.getComponent<canvas::Image>()->pointerTarget = false;
         }},
        {"canvas disabled", [](engine::SceneObject& c, engine::SceneObject&) {
             c.getComponent<canvas::Canvas>()->setEnabled(false);
         }},
        {"canvas object hidden", [](engine::SceneObject& c, engine::SceneObject&) { c.setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& under = makeCanvas("under", 0);
        logClicks(addPanel(under, "under", {500, 500}));
        engine::SceneObject& over = makeCanvas("over", 10);
        engine::SceneObject& panel = addPanel(over, "over", {200, 200});
        logClicks(panel);
        frame();
        clicks.clear();
        tap({0, 0});
        c.hide(over, panel);
        frame();
        tap({0, 0});
        EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
        engine.destroy(under);
        engine.destroy(over);
        frame();
    }
}

// Records the draw layer it was called in, as the game toolkit's source would draw.
class LayerMark : public engine::DrawSource {
public:
    explicit LayerMark(int layer) : layer_(layer) {}
    int drawLayer() const override { return layer_; }
    void appendDraw(render::DrawList& list) override { list.addQuad({}, {0, 0, 0, 1}); }

private:
    int layer_;
};

TEST_F(CanvasPointerTest, CanvasesDrawAboveOtherLayersInSortingOrder) {
    LayerMark widgets(canvas::Canvas::kDrawLayerBase + canvas::Canvas::kMinSortingOrder - 1);
    engine.drawing().addSource(widgets);
    const int orders[] = {3, -2, 0};
    for (const int order : orders) {
        engine::SceneObject& c = makeCanvas("canvas", order);
        auto& first = *addPanel(c, "first", {10, 10}).getComponent<canvas::Image>();
        auto& second = *addPanel(c, "second", {10, 10}).getComponent<canvas::Image>();
        first.color = {static_cast<float>(order), 1, 1, 1};
        second.color = {static_cast<float>(order), 2, 1, 1};
    }
    engine.findObject("canvas")->getComponent<canvas::Canvas>()->setSortingOrder(-5);   // the first made: 3 -> -5
    frame();

    std::vector<std::pair<float, float>> drawn;
    for (const render::DrawCommand& c : engine.drawing().list().commands()) drawn.emplace_back(c.color.r, c.color.g);
    const std::vector<std::pair<float, float>> expected = {{0, 0}, {3, 1}, {3, 2}, {-2, 1}, {-2, 2}, {0, 1}, {0, 2}};
    EXPECT_EQ(drawn, expected);
    engine.drawing().removeSource(widgets);
}

TEST_F(CanvasPointerTest, CanvasBelowAnotherIsALayerOfItsOwn) {
    engine::SceneObject& outer = makeCanvas("outer", 5);
    addPanel(outer, "outerPanel", {100, 100}).getComponent<canvas::Image>()->color = {1, 0, 0, 1};
    engine::SceneObject& inner = outer.addChild("inner");
    inner.addComponent<canvas::Canvas>().setSortingOrder(-5);
    engine::SceneObject& innerPanel = addPanel(inner, "innerPanel", {100, 100});
    innerPanel.getComponent<canvas::Image>()->color = {0, 1, 0, 1};
    logClicks(innerPanel);
    logClicks(*outer.child("outerPanel"));
    frame();

    std::vector<render::Color> drawn;
    for (const render::DrawCommand& c : engine.drawing().list().commands()) drawn.push_back(c.color);
    EXPECT_EQ(drawn, (std::vector<render::Color>{{0, 1, 0, 1}, {1, 0, 0, 1}}));   // once each, by order
    tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"outerPanel"});
}

} // namespace
} // namespace canvas_test
