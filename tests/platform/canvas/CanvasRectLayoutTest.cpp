#include "CanvasFixture.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Text.h"

namespace canvas_test {
namespace {

using engine::Vec2;

class CanvasRectLayoutTest : public CanvasFixture {
protected:
    // A 400 x 300 panel centred at (10, 20) on a canvas of design units.
    engine::SceneObject& panel() {
        engine::SceneObject& shell = makeCanvas("shell");
        return addPanel(shell, "panel", {400, 300}, {10, 20});
    }
};

void expectBox(const render::Box& box, float x, float y, float w, float h) {
    EXPECT_NEAR(box.x, x, 1e-3f);
    EXPECT_NEAR(box.y, y, 1e-3f);
    EXPECT_NEAR(box.width, w, 1e-3f);
    EXPECT_NEAR(box.height, h, 1e-3f);
}

struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    render::Box expected;   // in design space
};

// The panel spans x -190..210, y -130..170.
TEST_F(CanvasRectLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const PlacementCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {}, {10, 20, 100, 50}},
        {"pivot lower left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {}, {60, 45, 100, 50}},
        {"pivot upper right", {.5f, .5f}, {.5f, .5f}, {1, 1}, {100, 50}, {}, {-40, -5, 100, 50}},
        {"lower left corner", {0, 0}, {0, 0}, {.5f, .5f}, {40, 20}, {5, 5}, {-185, -125, 40, 20}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, -5}, {185, 155, 40, 20}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {}, {10, 20, 400, 300}},
        {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {}, {10, 20, 380, 260}},
        {"stretched across", {0, .5f}, {1, .5f}, {0, .5f}, {-100, 30}, {0, 10}, {-40, 30, 300, 30}},
        {"middle half", {.25f, .25f}, {.75f, .75f}, {.5f, .5f}, {0, 0}, {}, {10, 20, 200, 150}},
    };
    engine::SceneObject& parent = panel();
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& child = parent.addChild(c.name);
        auto& rect = child.addComponent<canvas::Rect>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.anchoredPosition = c.anchoredPosition;
        expectBox(rect.designBox(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        EXPECT_NEAR(rect.size().x, c.expected.width, 1e-3f);
        EXPECT_NEAR(rect.size().y, c.expected.height, 1e-3f);
    }
}

struct EdgeCase {
    const char* name;
    Vec2 pivot;
    std::vector<std::tuple<canvas::Rect::Edge, float, float>> placements;   // edge, inset, size
    render::Box expected;
};

// Against an 800 x 600 panel at the origin: x -400..400, y -300..300.
TEST_F(CanvasRectLayoutTest, PlacingAgainstAnEdgeKeepsTheInsetFromIt) {
    using Edge = canvas::Rect::Edge;
    const EdgeCase cases[] = {
        {"bottom", {.5f, .5f}, {{Edge::Bottom, 63, 75}}, {0, -199.5f, 225, 75}},
        {"top", {.5f, .5f}, {{Edge::Top, 10, 50}}, {0, 265, 225, 50}},
        {"right", {.5f, .5f}, {{Edge::Right, 20, 100}}, {330, 0, 100, 40}},
        {"left, pivot at a corner", {0, 1}, {{Edge::Left, 5, 40}}, {-375, -20, 40, 40}},
        {"top left corner, no size", {.5f, .5f}, {{Edge::Left, 5, 0}, {Edge::Top, 5, 0}}, {-395, 295, 0, 0}},
    };
    engine::SceneObject& shell = makeCanvas("shell");
    engine::SceneObject& parent = addPanel(shell, "panel", {800, 600});
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = parent.addChild(c.name).addComponent<canvas::Rect>();
        rect.pivot = c.pivot;
        rect.sizeDelta = {225, 40};
        for (const auto& [edge, inset, size] : c.placements) rect.placeAgainstEdge(edge, inset, size);
        expectBox(rect.designBox(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST_F(CanvasRectLayoutTest, SettingTheSizeKeepsStretchedAnchors) {
    auto& rect = panel().addChild("child").addComponent<canvas::Rect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.setSize({100, 120});
    EXPECT_EQ(rect.sizeDelta, (Vec2{-300, -180}));
    expectBox(rect.designBox(), 10, 20, 100, 120);
}

TEST_F(CanvasRectLayoutTest, ObjectWithoutARectTakesItsParentsRectangle) {
    engine::SceneObject& group = panel().addChild("group");
    auto& rect = group.addChild("child").addComponent<canvas::Rect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 30};
    expectBox(rect.designBox(), 10, -115, 400, 30);   // along the panel's bottom edge
}

TEST_F(CanvasRectLayoutTest, LocalScaleScalesTheSubtree) {
    engine::SceneObject& parent = panel();
    parent.transform().setLocalScale({2, 0.5f, 1});
    auto& rect = parent.addChild("child").addComponent<canvas::Rect>();
    rect.sizeDelta = {100, 100};
    rect.anchoredPosition = {10, 40};
    // The panel grows about its pivot; the child's size and offset grow with it.
    expectBox(parent.getComponent<canvas::Rect>()->designBox(), 10, 20, 800, 150);
    expectBox(rect.designBox(), 30, 40, 200, 50);
}

TEST_F(CanvasRectLayoutTest, TheTransformFollowsTheRectangleOnEachFrame) {
    engine::SceneObject& parent = panel();
    engine::SceneObject& child = parent.addChild("child");
    auto& rect = child.addComponent<canvas::Rect>();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
    rect.sizeDelta = {40, 20};
    frame();
    EXPECT_EQ(child.transform().position().xy(), (Vec2{190, 160}));
    rect.anchoredPosition = {-10, 0};
    frame();
    EXPECT_EQ(child.transform().position().xy(), (Vec2{180, 160}));
}

// The layout keeps what it placed and reuses it while nothing it reads has changed; each of
// these changes must still bring the transforms to their rectangles at the next frame.
struct ReplacementCase {
    const char* name;
    void (*change)(engine::SceneObject& holder, engine::SceneObject& panel, engine::SceneObject& other,
                   engine::SceneObject& item);
};

TEST_F(CanvasRectLayoutTest, EveryChangeTheLayoutReadsMovesTheTransformsAgain) {
    const ReplacementCase cases[] = {
        {"the item's offset", [](auto&, auto&, auto&, auto& item) { item.template getComponent<canvas::Rect>()->anchoredPosition = {-30, 12}; }},
        {"the item's anchors", [](auto&, auto&, auto&, auto& item) {
             auto* rect = item.template getComponent<canvas::Rect>();
             rect->anchorMin = rect->anchorMax = {0, 0};
         }},
        {"the parent's offset", [](auto&, auto& panel, auto&, auto&) { panel.template getComponent<canvas::Rect>()->anchoredPosition = {-50, -40}; }},
        {"the parent's scale", [](auto&, auto& panel, auto&, auto&) { panel.transform().setLocalScale({2, 0.5f, 1}); }},
        {"the parent's turn", [](auto&, auto& panel, auto&, auto&) { panel.transform().setLocalRotation(90); }},
        {"an object above the canvas", [](auto& holder, auto&, auto&, auto&) {
             holder.transform().setLocalScale({0.5f, 0.5f, 1});
             holder.transform().setLocalPosition({70, -20, 0});
         }},
        {"the item moved by hand", [](auto&, auto&, auto&, auto& item) { item.transform().setLocalPosition({500, 500, 0}); }},
        {"the item given to another parent", [](auto&, auto&, auto& other, auto& item) { item.setParent(&other, false); }},
    };
    for (const ReplacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine fresh;
        engine::SceneObject& holder = fresh.createRoot("holder");
        engine::SceneObject& shell = holder.addChild("shell");
        shell.addComponent<canvas::Canvas>();
        shell.addComponent<canvas::Rect>();
        engine::SceneObject& panel = addPanel(shell, "panel", {400, 300}, {10, 20});
        engine::SceneObject& other = addPanel(shell, "other", {100, 80}, {-200, -300});
        engine::SceneObject& item = addPanel(panel, "item", {40, 20}, {60, 30});
        for (int i = 0; i < 3; ++i) fresh.frame(1.0f / 60);
        c.change(holder, panel, other, item);
        fresh.frame(1.0f / 60);
        for (const engine::SceneObject* o : {&panel, &other, &item}) {
            const render::Box box = canvas::Canvas::layoutOf(*o)->box();
            const Vec2 placed = o->transform().position().xy();
            EXPECT_NEAR(placed.x, box.x, 1e-3f) << o->name();
            EXPECT_NEAR(placed.y, box.y, 1e-3f) << o->name();
        }
    }
}

struct ScalerCase {
    const char* name;
    Vec2 reference;        // {0, 0}: none
    float constantScale;   // 0: none
    float factor;
};

TEST_F(CanvasRectLayoutTest, ScalerFitsTheReferenceResolutionIntoTheScreen) {
    const ScalerCase cases[] = {
        {"no scaler", {0, 0}, 0, 1},
        {"the design size", {720, 1280}, 0, 1},
        {"landscape reference", {1280, 720}, 0, 0.5625f},
        {"twice the design size", {1440, 2560}, 0, 0.5f},
        {"narrow: the height decides", {360, 1280}, 0, 1},
        {"a phone's pixels", {1080, 1920}, 0, 2.0f / 3},
        {"constant scale", {0, 0}, 2, 2},
        {"constant scale after a reference", {1280, 720}, 0.5f, 0.5f},
    };
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& shell = makeCanvas("shell");
        if (c.reference.x > 0 || c.constantScale > 0) {
            auto& scaler = shell.addComponent<canvas::Scaler>();
            if (c.reference.x > 0) scaler.setReferenceResolution(c.reference);
            if (c.constantScale > 0) scaler.setConstantScale(c.constantScale);
        }
        const auto& canvas = *shell.getComponent<canvas::Canvas>();
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f);

        // The canvas's own rectangle is the whole screen, in canvas units.
        const Vec2 rootSize = shell.getComponent<canvas::Rect>()->size();
        EXPECT_NEAR(rootSize.x, 720 / c.factor, 1e-2f);
        EXPECT_NEAR(rootSize.y, 1280 / c.factor, 1e-2f);
        auto& full = shell.addChild("full").addComponent<canvas::Rect>();
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {};
        expectBox(full.designBox(), 0, 0, 720, 1280);

        // A rectangle of the reference size fits the screen whole and touches it on one axis.
        if (c.reference.x > 0 && c.constantScale == 0) {
            auto& reference = shell.addChild("reference").addComponent<canvas::Rect>();
            reference.sizeDelta = c.reference;
            const render::Box box = reference.designBox();
            EXPECT_LE(box.width, 720 + 1e-3f);
            EXPECT_LE(box.height, 1280 + 1e-3f);
            EXPECT_NEAR(std::max(box.width / 720, box.height / 1280), 1, 1e-5f);
        }
        engine.destroy(shell);
        frame();
    }
}

TEST_F(CanvasRectLayoutTest, ScaledCanvasDrawsTextAtItsScale) {
    engine::SceneObject& shell = makeCanvas("shell");
    shell.addComponent<canvas::Scaler>().setReferenceResolution({1280, 720});
    engine::SceneObject& panelObject = addPanel(shell, "panel", {800, 600});
    auto& text = panelObject.addChild("Text").addComponent<canvas::Text>();
    text.object().addComponent<canvas::Rect>().sizeDelta = {800, 600};
    text.text = "好的";
    text.fontSize = 45;
    frame();
    const render::DrawCommand* drawn = nullptr;
    for (const render::DrawCommand& c : engine.drawing().list().commands())
        if (c.kind == render::DrawCommand::Kind::Text) drawn = &c;
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->fontSize, 45 * 0.5625f, 1e-4f);
    expectBox(drawn->box, 0, 0, 450, 337.5f);
}

TEST_F(CanvasRectLayoutTest, ScalerRefusesASizeThatIsNotPositive) {
    LogCapture log;
    engine::SceneObject& shell = makeCanvas("shell");
    auto& scaler = shell.addComponent<canvas::Scaler>();
    scaler.setReferenceResolution({1440, 2560});
    for (const Vec2 bad : {Vec2{0, 720}, Vec2{-1280, 720}, Vec2{1280, std::numeric_limits<float>::quiet_NaN()}})
        scaler.setReferenceResolution(bad);
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(scaler.referenceResolution(), (Vec2{1440, 2560}));
    EXPECT_FLOAT_EQ(scaler.scaleFactor(), 0.5f);
}

} // namespace
} // namespace canvas_test
