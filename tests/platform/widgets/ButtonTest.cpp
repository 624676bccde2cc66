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
    button.addClickHandler([&] { calls.emplace_back("first"); });
    button.addClickHandler([&] { calls.emplace_back("second"); });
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

TEST_F(WidgetScene, AHandlerAddedDuringAClickRunsFromTheNextClick) {
    auto& button = spriteAt("Button", {0, 0}, 1).addComponent<widgets::Button>();
    int late = 0;
    button.addClickHandler([&] { button.addClickHandler([&] { ++late; }); });
    tap({0, 0});
    EXPECT_EQ(late, 0);
    tap({0, 0});
    EXPECT_EQ(late, 1);
    EXPECT_EQ(button.clickHandlerCount(), 3u);
}

} // namespace
