#include <cmath>
#include <limits>
#include <stdexcept>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Toggle.h"

namespace canvas_test {
namespace {

using engine::PointerInput;
using engine::Vec2;

class CanvasControlsTest : public CanvasFixture {
protected:
    // A 200 x 100 control at the screen's centre, over its own image.
    template <class Control>
    Control& makeControl() {
        engine::SceneObject& shell = makeCanvas("shell");
        return addPanel(shell, "control", {200, 100}).addComponent<Control>();
    }

    // The colour the image of `o` was drawn in this frame, if it was drawn.
    std::optional<render::Color> drawnColorOf(const engine::SceneObject& o) {
        const render::Box box = o.getComponent<canvas::Rect>()->designBox();
        for (const render::DrawCommand& c : engine.drawing().list().commands())
            if (c.kind == render::DrawCommand::Kind::Quad && c.box.x == box.x && c.box.y == box.y &&
                c.box.width == box.width && c.box.height == box.height)
                return c.color;
        return std::nullopt;
    }
};

TEST_F(CanvasControlsTest, ButtonRunsItsListenersOnAClickOnItselfOrItsCaption) {
    auto& button = makeControl<canvas::Button>();
    int clicked = 0;
    button.onClick.connect([&] { ++clicked; });
    button.onClick.connect([&] { clicked += 10; });
    addPanel(button.object(), "caption", {100, 50});
    frame();
    tap({80, 0});   // the button's own image
    tap({0, 0});    // its caption
    EXPECT_EQ(clicked, 22);
    pointer(PointerInput::Type::Down, {0, 0});
    pointer(PointerInput::Type::Up, {0, 300});   // released elsewhere: no click
    EXPECT_EQ(clicked, 22);
}

TEST_F(CanvasControlsTest, SwitchedOffButtonIgnoresClicksButStaysVisible) {
    struct Case {
        const char* name;
        void (*switchOff)(canvas::Button&);
        void (*switchOn)(canvas::Button&);
        float alpha;   // of the image while switched off
    };
    const Case cases[] = {
        {"component disabled", [](canvas::Button& b) { b.setEnabled(false); },
         [](canvas::Button& b) { b.setEnabled(true); }, 1},
        {"not interactable", [](canvas::Button& b) { b.setInteractable(false); },
         [](canvas::Button& b) { b.setInteractable(true); }, canvas::Selectable::kDisabledTint.a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& button = makeControl<canvas::Button>();
        int clicked = 0;
        button.onClick.connect([&] { ++clicked; });
        c.switchOff(button);
        frame();
        tap({0, 0});
        EXPECT_EQ(clicked, 0);
        const std::optional<render::Color> drawn = drawnColorOf(button.object());
        ASSERT_TRUE(drawn.has_value());
        EXPECT_FLOAT_EQ(drawn->a, c.alpha);
        c.switchOn(button);
        tap({0, 0});
        EXPECT_EQ(clicked, 1);
        engine.destroy(*engine.findObject("shell"));
        frame();
    }
}

TEST_F(CanvasControlsTest, HiddenButtonIgnoresClicks) {
    auto& button = makeControl<canvas::Button>();
    int clicked = 0;
    button.onClick.connect([&] { ++clicked; });
    button.object().setActive(false);
    tap({0, 0});
    button.object().setActive(true);
    tap({0, 0});
    EXPECT_EQ(clicked, 1);
}

TEST_F(CanvasControlsTest, ButtonTintShowsPressedAndDisabled) {
    auto& button = makeControl<canvas::Button>();
    frame();
    EXPECT_EQ(drawnColorOf(button.object()), canvas::Selectable::kNormalTint);
    pointer(PointerInput::Type::Down, {0, 0});
    EXPECT_EQ(drawnColorOf(button.object()), canvas::Selectable::kPressedTint);
    pointer(PointerInput::Type::Up, {0, 0});
    EXPECT_EQ(drawnColorOf(button.object()), canvas::Selectable::kNormalTint);
    button.setInteractable(false);
    frame();
    EXPECT_EQ(drawnColorOf(button.object()), canvas::Selectable::kDisabledTint);
    EXPECT_EQ(button.object().getComponent<canvas::Image>()->color, (render::Color{1, 1, 1, 1}));   // as authored
}

TEST_F(CanvasControlsTest, GraphicAddedAfterItsControlStillShowsTheState) {
    engine::SceneObject& shell = makeCanvas("shell");
    engine::SceneObject& o = shell.addChild("late");
    o.addComponent<canvas::Rect>();
    o.addComponent<canvas::Button>().setInteractable(false);
    o.addComponent<canvas::Image>();
    frame();
    EXPECT_EQ(drawnColorOf(o), canvas::Selectable::kDisabledTint);
}

TEST_F(CanvasControlsTest, ListenerOfADestroyedOwnerIsDropped) {
    auto& button = makeControl<canvas::Button>();
    engine::SceneObject& owner = engine.createRoot("owner");
    auto& ownerLog = owner.addComponent<ClickLog>(clicks);
    int clicked = 0;
    button.onClick.connect(ownerLog, [&] { ++clicked; });
    frame();
    tap({0, 0});
    engine.destroy(owner);
    frame();
    tap({0, 0});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(button.onClick.connectionCount(), 0u);
}

TEST_F(CanvasControlsTest, FailingListenerIsLoggedAndTheOthersRun) {
    LogCapture log;
    auto& button = makeControl<canvas::Button>();
    int clicked = 0;
    button.onClick.connect([] { throw std::runtime_error("boom"); });
    button.onClick.connect([&] { ++clicked; });
    frame();
    tap({0, 0});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Button.onClick listener failed: boom"});
}

TEST_F(CanvasControlsTest, ListenerAddedDuringAClickRunsFromTheNextClick) {
    auto& button = makeControl<canvas::Button>();
    int later = 0;
    button.onClick.connect([&] { button.onClick.connect([&] { ++later; }); });
    frame();
    tap({0, 0});
    EXPECT_EQ(later, 0);
    tap({0, 0});
    EXPECT_EQ(later, 1);
}

TEST_F(CanvasControlsTest, ToggleReportsEveryChangeAndOnlyChanges) {
    auto& toggle = makeControl<canvas::Toggle>();
    auto& mark = *addPanel(toggle.object(), "mark", {20, 20}, {-80, 0}).getComponent<canvas::Image>();
    toggle.mark = &mark;
    std::vector<bool> changes;
    toggle.onValueChanged.connect([&](bool on) { changes.push_back(on); });
    frame();
    tap({0, 0});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(drawnColorOf(mark.object()).has_value());   // the mark hides while off
    tap({0, 0});
    EXPECT_TRUE(drawnColorOf(mark.object()).has_value());
    toggle.setIsOn(false);
    toggle.setIsOn(false);          // already off: nothing to report
    toggle.setIsOnWithoutNotify(true);
    toggle.setIsOn(true);
    toggle.setInteractable(false);
    tap({0, 0});                    // ignored
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(toggle.isOn());
}

struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float input, expected;
};

TEST_F(CanvasControlsTest, SliderClampsTheValueToItsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ClampCase cases[] = {
        {"inside", 0, 1, false, 0.25f, 0.25f},
        {"below", 0, 1, false, -3, 0},
        {"above", 0, 1, false, 7, 1},
        {"volume steps", 0, 10, false, 7.9f, 7.9f},
        {"above the maximum of 10", 0, 10, false, 11, 10},
        {"whole numbers round", 0, 10, true, 7.6f, 8},
        {"infinity", 0, 10, false, std::numeric_limits<float>::infinity(), 10},
        {"not a number keeps the value", 0, 10, false, nan, 0.5f},
        {"inverted range pins to the minimum", 5, 2, false, 3, 5},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas::Slider& slider = engine.createRoot("slider").addComponent<canvas::Slider>();
        slider.setValue(0.5f);
        slider.setMaxValue(c.max);
        slider.setMinValue(c.min);
        slider.setWholeNumbers(c.whole);
        slider.setValue(c.input);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
        engine.destroy(slider.object());
        frame();
    }
}

TEST_F(CanvasControlsTest, SliderReportsChangesIncludingThoseOfAMovedBound) {
    LogCapture log;
    auto& slider = makeControl<canvas::Slider>();
    std::vector<float> changes;
    slider.setMaxValue(10);
    slider.setValue(6);   // before listening
    slider.onValueChanged.connect([&](float v) { changes.push_back(v); });
    slider.setValue(6);
    slider.setValue(7.9f);
    slider.setValueWithoutNotify(3);
    slider.setMaxValue(2);   // the value 3 no longer fits
    slider.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes, (std::vector<float>{7.9f, 2}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(CanvasControlsTest, DraggingOnTheSliderSetsTheValueUnderThePointer) {
    auto& slider = makeControl<canvas::Slider>();   // x -100..100
    slider.setMaxValue(10);
    engine::SceneObject& fill = slider.object().addChild("Fill");
    auto& fillRect = fill.addComponent<canvas::Rect>();
    fillRect.anchorMax.y = 1;
    fillRect.anchorMin.y = 0;
    fillRect.sizeDelta = {};
    slider.fillRect = &fillRect;
    std::vector<float> changes;
    slider.onValueChanged.connect([&](float v) { changes.push_back(v); });
    frame();

    pointer(PointerInput::Type::Down, {-50, 0});
    pointer(PointerInput::Type::Move, {50, 0});
    pointer(PointerInput::Type::Move, {400, 0});   // past the end: the maximum
    pointer(PointerInput::Type::Up, {400, 0});
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
    EXPECT_FLOAT_EQ(fillRect.designBox().width, 200);

    slider.setValue(5);
    EXPECT_FLOAT_EQ(fillRect.designBox().width, 100);
    EXPECT_FLOAT_EQ(fillRect.designBox().x, -50);
    slider.setInteractable(false);   // a progress bar only shows
    pointer(PointerInput::Type::Down, {90, 0});
    pointer(PointerInput::Type::Up, {90, 0});
    EXPECT_FLOAT_EQ(slider.value(), 5);
}

// A fill authored at the track's own size (as a designer lays it out) is still driven to the
// filled share: it never reaches past the track onto what stands beside it.
TEST_F(CanvasControlsTest, TheFillSpansExactlyTheFilledShareWhateverItsAuthoredSize) {
    auto& slider = makeControl<canvas::Slider>();   // x -100..100
    engine::SceneObject& fill = slider.object().addChild("Fill");
    auto& fillRect = fill.addComponent<canvas::Rect>();
    fillRect.sizeDelta = {200, 30};
    fillRect.anchoredPosition = {15, 0};
    slider.fillRect = &fillRect;
    for (const float value : {0.4f, 1.0f, 0.0f}) {
        slider.setValue(value);
        frame();
        const render::Box box = fillRect.designBox();
        EXPECT_FLOAT_EQ(box.x - box.width / 2, -100) << value;
        EXPECT_FLOAT_EQ(box.width, 200 * value) << value;
        EXPECT_FLOAT_EQ(box.height, 30) << "the height stays as authored";
    }
}

} // namespace
} // namespace canvas_test
