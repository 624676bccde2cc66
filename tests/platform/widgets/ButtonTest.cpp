#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WidgetScene.h"
#include "platform/widgets/Button.h"

namespace {

struct ButtonCase {
    const char* title;
    bool interactable;
    bool switchedOn;
    int expectedClicks;
};

class ButtonTaps : public WidgetScene, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTaps, RunsItsHandlersInOrderOnlyWhileInteractableAndOn) {
    engine::SceneObject& o = spriteAt("Button", {0, 0}, 1);
    auto& button = o.addComponent<widgets::Button>();
    std::vector<std::string> calls;
    button.onClick.connect([&] { calls.emplace_back("first"); });
    button.onClick.connect([&] { calls.emplace_back("second"); });
    button.interactable = GetParam().interactable;
    button.setEnabled(GetParam().switchedOn);
    tap({0, 0});
    tap({0, 0});
    EXPECT_EQ(calls.size(), static_cast<std::size_t>(GetParam().expectedClicks) * 2);
    if (!calls.empty()) {
        EXPECT_EQ(calls[0], "first");
        EXPECT_EQ(calls[1], "second");
    }
    nlohmann::json fields;
    button.dumpFields(fields);
    EXPECT_EQ(fields["interactable"], GetParam().interactable);
}

INSTANTIATE_TEST_SUITE_P(Widgets, ButtonTaps,
                         ::testing::Values(ButtonCase{"interactable", true, true, 2},
                                           ButtonCase{"not_interactable", false, true, 0},
                                           ButtonCase{"switched_off", true, false, 0}),
                         CaseTitle());

TEST_F(WidgetScene, AConnectionMadeDuringAClickRunsFromTheNextClick) {
    auto& button = spriteAt("Button", {0, 0}, 1).addComponent<widgets::Button>();
    int late = 0;
    button.onClick.connect([&] { button.onClick.connect([&] { ++late; }); });
    tap({0, 0});
    EXPECT_EQ(late, 0);
    tap({0, 0});
    EXPECT_EQ(late, 1);
    EXPECT_EQ(button.onClick.connectionCount(), 3u);
}

// Held: darker and marked pressed. Dragged off: released look; back over it within a tap's
// slop: pressed again. Let go anywhere: its own colours again, and a click only over itself.
TEST_F(WidgetScene, APressShowsWhileHeldOverTheButtonAndClicksOnlyThere) {
    engine::SceneObject& o = spriteAt("Button", {0, 0}, 1);
    auto& sprite = *o.getComponent<widgets::Sprite>();
    sprite.setColor({1, 0.5f, 0.25f, 0.8f});
    auto& button = o.addComponent<widgets::Button>();
    int clicks = 0;
    button.onClick.connect([&] { ++clicks; });
    struct Step {
        engine::PointerInput::Type type;
        engine::Vec2 at;
        bool pressed;
    };
    using T = engine::PointerInput::Type;
    // The sprite is 100 wide around the origin; the slop is 20 screen units.
    const std::vector<Step> steps{{T::Down, {40, 0}, true}, {T::Move, {55, 0}, false}, {T::Move, {45, 0}, true},
                                  {T::Up, {45, 0}, false}};
    for (const Step& step : steps) {
        pointer(step.type, step.at);
        frame();
        EXPECT_EQ(button.pressed(), step.pressed) << step.at.x;
        const render::Color c = sprite.color();
        const float shade = step.pressed ? widgets::Button::kPressedShade : 1.0f;
        EXPECT_FLOAT_EQ(c.r, 1 * shade);
        EXPECT_FLOAT_EQ(c.g, 0.5f * shade);
        EXPECT_FLOAT_EQ(c.a, 0.8f) << "the shade leaves the alpha alone";
    }
    EXPECT_EQ(clicks, 1);

    // Past the slop the press is spent: back over the button it stays released, no click.
    pointer(T::Down, {0, 0});
    pointer(T::Move, {0, 40});
    pointer(T::Move, {0, 0});
    frame();
    EXPECT_FALSE(button.pressed());
    pointer(T::Up, {0, 0});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(sprite.color().r, 1);
}

TEST_F(WidgetScene, ASwitchedOffButtonLetsGoOfItsPress) {
    engine::SceneObject& o = spriteAt("Button", {0, 0}, 1);
    auto& button = o.addComponent<widgets::Button>();
    pointer(engine::PointerInput::Type::Down, {0, 0});
    frame();
    ASSERT_TRUE(button.pressed());
    o.setActive(false);
    EXPECT_FALSE(button.pressed());
    EXPECT_FLOAT_EQ(o.getComponent<widgets::Sprite>()->color().r, 1);
}

} // namespace
