#include <gtest/gtest.h>

#include "platform/canvas/Text.h"
#include "shell/AnimationCurve.h"
#include "shell/PopOutController.h"
#include "support/LogCapture.h"
#include "support/TestPanelTemplate.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class SlidePanelTest : public ::testing::Test {
protected:
    SlidePanelTest() { registerTestPanelTemplate(engine); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    float width() const { return testPanelSize(engine).x; }
    int roots(const std::string& name) const {
        int n = 0;
        for (const auto& r : engine.roots()) n += r->name() == name;
        return n;
    }

    engine::Engine engine;
};

TEST_F(SlidePanelTest, TheFirstShowCopiesTheTemplateOnceAndLaterShowsReuseIt) {
    NativeTestManager::ShowTestNative(engine, "first");
    NativeTestManager::ShowTestNative(engine, "second");
    frames(2);
    NativeTestManager::ShowTestNative(engine, "third");
    EXPECT_EQ(roots("OrvTestCanvas"), 1);
    EXPECT_EQ(testPanelText(engine), "third");
    EXPECT_TRUE(engine.roots().front()->survivesSceneChange());
}

TEST_F(SlidePanelTest, WithoutInformationThePanelShowsTheTextItWasCopiedWith) {
    NativeTestManager::ShowTestNative(engine, "hits");
    frames(70);
    NativeTestManager::ShowTestNative(engine);
    EXPECT_EQ(testPanelText(engine), "默认信息");
}

TEST_F(SlidePanelTest, AHorizontalPanelGrowsAlongItsCurveOverOneSecondOfGameTime) {
    NativeTestManager::ShowTestNative(engine, "x");
    frames(1);
    EXPECT_EQ(testPanelSize(engine).y, 300.0f);
    float last = width();
    for (int i = 0; i < 58; ++i) {
        frames(1);
        EXPECT_GE(width(), last);
        last = width();
    }
    EXPECT_LT(last, 92.5f);
    frames(3);
    EXPECT_EQ(testPanelSize(engine), (engine::Vec2{92.5f, 300}));
    EXPECT_TRUE(testPanel(engine)._openPanel);
}

TEST_F(SlidePanelTest, AVerticalPanelGrowsInHeightAtItsSetWidth) {
    NativeTestManager::initNativeTestManager(engine);
    testPanel(engine)._popOutDirection = SlidePanel::popDir::Vertical;
    testPanel(engine).PanelWidth = 120;
    NativeTestManager::ShowTestNative(engine, "x");
    frames(65);
    EXPECT_EQ(testPanelSize(engine), (engine::Vec2{120, 92.5f}));
}

TEST_F(SlidePanelTest, AtTimeScaleZeroThePanelDoesNotMove) {
    NativeTestManager::ShowTestNative(engine, "x");
    frames(10);
    const float before = width();
    engine.time().setTimeScale(0);
    frames(120);
    EXPECT_EQ(width(), before);
    engine.time().setTimeScale(1);
    frames(60);
    EXPECT_EQ(width(), 92.5f);
}

TEST_F(SlidePanelTest, AnOpenPanelOnlyChangesItsTextAndChangeStateWaitsForTheAnimation) {
    NativeTestManager::ShowTestNative(engine, "one");
    frames(10);
    testPanel(engine).ChangePanelState();   // ignored: still opening
    frames(60);
    EXPECT_TRUE(testPanel(engine)._openPanel);
    NativeTestManager::ShowTestNative(engine, "two");
    EXPECT_FALSE(testPanel(engine).opening());
    EXPECT_EQ(testPanelText(engine), "two");
    EXPECT_EQ(width(), 92.5f);

    testPanel(engine).ChangePanelState();
    EXPECT_TRUE(testPanel(engine).closing());
    frames(65);
    EXPECT_EQ(width(), 5.0f);
    EXPECT_FALSE(testPanel(engine)._openPanel);
    testPanel(engine).ChangePanelState();   // opens with the default text
    EXPECT_EQ(testPanelText(engine), "默认信息");
    EXPECT_TRUE(testPanel(engine).opening());
}

// A request that stops the opposite animation turns the panel round where it stands; no
// flag is left set, so every later request works.
TEST_F(SlidePanelTest, ARequestDuringTheOppositeAnimationTurnsThePanelRound) {
    struct Case {
        const char* what;
        bool openFirst;   // the panel is open before the first request
    };
    for (const Case c : {Case{"close while opening", false}, Case{"open while closing", true}}) {
        NativeTestManager::initNativeTestManager(engine);
        NativeTestManager& panel = testPanel(engine);
        if (c.openFirst) {
            panel.OpenPanel("x");
            frames(65);
            panel.ClosePanel();
        } else {
            panel.OpenPanel("x");
        }
        frames(20);
        const float before = width();
        if (c.openFirst)
            panel.OpenPanel("y");
        else
            panel.ClosePanel();
        EXPECT_EQ(panel.opening(), c.openFirst) << c.what;
        EXPECT_EQ(panel.closing(), !c.openFirst) << c.what;
        frames(1);
        EXPECT_NEAR(width(), before, 3.0f) << c.what;
        frames(65);
        EXPECT_EQ(width(), c.openFirst ? 92.5f : 5.0f) << c.what;
        EXPECT_EQ(panel._openPanel, c.openFirst) << c.what;
        EXPECT_FALSE(panel.opening() || panel.closing()) << c.what;
        panel.ChangePanelState();
        frames(65);
        EXPECT_EQ(width(), c.openFirst ? 5.0f : 92.5f) << c.what;
        engine.destroy(panel.object());
        frames(1);
    }
}

TEST_F(SlidePanelTest, APopOutPanelStartsClosedAtItsAuthoredWidthAndShowsItsState) {
    engine::SceneObject& root = engine.createRoot("Shell");
    root.addComponent<canvas::Canvas>();
    root.addComponent<canvas::Rect>();
    engine::SceneObject& drawer = root.addChild("Drawer");
    drawer.addComponent<canvas::Rect>().sizeDelta = {40, 200};
    auto& pop = drawer.addComponent<PopOutController>();
    engine::SceneObject& caption = root.addChild("Caption");
    caption.addComponent<canvas::Rect>();
    auto& text = caption.addComponent<canvas::Text>();
    pop.Btn_text = &text;
    frames(1);
    EXPECT_EQ(text.text, "<");
    EXPECT_EQ(pop.initialSize(), 40.0f);
    EXPECT_EQ(drawer.getComponent<canvas::Rect>()->size(), (engine::Vec2{40, 300}));
    pop.ChangePanelState();
    frames(65);
    EXPECT_EQ(text.text, ">");
    EXPECT_EQ(drawer.getComponent<canvas::Rect>()->size().x, 127.5f);
    // Scene panels animate on every request, an open one too.
    pop.OpenPanel("ignored");
    EXPECT_TRUE(pop.opening());
    frames(65);
    pop.ClosePanel();
    frames(65);
    EXPECT_EQ(text.text, "<");
    EXPECT_EQ(drawer.getComponent<canvas::Rect>()->size().x, 40.0f);
}

TEST(AnimationCurve, ReadsBetweenAndBeyondItsKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float value;
    };
    const AnimationCurve steps({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 4, 0, 0}});
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.5f, 0},
        {"linear, inside", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear, before", AnimationCurve::Linear(0, 0, 1, 1), -1, 0},
        {"linear, just past the end", AnimationCurve::Linear(0, 0, 1, 1), 1.02f, 1},
        {"ease, halfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease, slow start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"scaled ease", AnimationCurve::EaseInOut(2, 10, 4, 20), 3, 15},
        {"on a middle key", steps, 1, 10},
        {"second span", steps, 1.5f, 7},
        {"keys given out of order", AnimationCurve({{1, 1, 0, 0}, {0, 3, 0, 0}}), 0, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-3f) << c.what;
}

} // namespace
