#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/ClickListener.h"
#include "platform/widgets/ScrollView.h"

namespace {

struct Stacked {
    std::string name;
    int depth;
    bool active;
};

struct OrderCase {
    const char* title;
    std::vector<Stacked> objects;   // created in this order, all on the same spot
    std::optional<std::string> expected;
};

class PointerOrder : public WidgetScene, public ::testing::WithParamInterface<OrderCase> {
protected:
    std::vector<std::string> clicks;
    void listen(engine::SceneObject& o) {
        widgets::ClickListener::get(o).onClick.connect([this](engine::SceneObject& hit) { clicks.push_back(hit.name()); });
    }
};

TEST_P(PointerOrder, TapGoesToTheTopmostActiveWidget) {
    for (const Stacked& s : GetParam().objects) {
        engine::SceneObject& o = spriteAt(s.name, {0, 0}, s.depth);
        listen(o);
        o.setActive(s.active);
    }
    tap({10, 10});
    if (GetParam().expected)
        EXPECT_EQ(clicks, std::vector<std::string>{*GetParam().expected});
    else
        EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, PointerOrder,
    ::testing::Values(OrderCase{"higher depth made last", {{"low", 1, true}, {"high", 5, true}}, "high"},
                      OrderCase{"higher depth made first", {{"high", 5, true}, {"low", 1, true}}, "high"},
                      OrderCase{"negative depths", {{"above", -3, true}, {"below", -7, true}}, "above"},
                      OrderCase{"hidden top skipped", {{"low", 1, true}, {"high", 5, false}}, "low"},
                      OrderCase{"all hidden", {{"a", 1, false}, {"b", 2, false}}, std::nullopt}),
    CaseTitle());

TEST_F(WidgetScene, ColliderWithoutWidgetTakesTheDepthOfThePictureBelowIt) {
    // A spinner: the collider on the object, the picture on its child "icon".
    engine::SceneObject& spinner = engine.createRoot("Spinner");
    spinner.addComponent<physics::BoxCollider2D>().size = {100, 100};
    spriteAt("icon", {0, 0}, 8, &spinner).getComponent<physics::BoxCollider2D>()->setEnabled(false);
    spriteAt("Point", {0, 0}, 3);
    std::vector<std::string> clicks;
    for (engine::SceneObject* o : {&spinner, engine.findObject("Point")})
        widgets::ClickListener::get(*o).onClick.connect([&](engine::SceneObject& hit) { clicks.push_back(hit.name()); });

    tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Spinner"});
}

TEST_F(WidgetScene, AnythingOrderedFromTwoToTheThirtyFirstIsAboveEveryWidget) {
    // The shell's canvases order their graphics from there up.
    struct Overlay : engine::HitTarget {
        engine::SceneObject* owner = nullptr;
        engine::SceneObject& hitObject() const override { return *owner; }
        bool hits(engine::Vec2) const override { return true; }
        int64_t hitOrder() const override { return int64_t{1} << 31; }
    } overlay;
    overlay.owner = &engine.createRoot("overlay");
    engine::SceneObject& widget = spriteAt("widget", {0, 0}, std::numeric_limits<int>::max());
    engine.pointers().addHitTarget(overlay);
    EXPECT_EQ(&engine.pointers().topmostAt({0, 0})->hitObject(), overlay.owner);
    engine.pointers().removeHitTarget(overlay);
    EXPECT_EQ(&engine.pointers().topmostAt({0, 0})->hitObject(), &widget);
}

TEST_F(WidgetScene, PressAndReleaseReachPressListenersAndADragIsNoTap) {
    engine::SceneObject& button = spriteAt("button", {0, 0}, 1);
    std::vector<std::string> seen;
    auto& listener = widgets::ClickListener::get(button);
    listener.onPress.connect([&](engine::SceneObject&, bool down) { seen.push_back(down ? "down" : "up"); });
    listener.onClick.connect([&](engine::SceneObject&) { seen.push_back("click"); });

    tap({0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    seen.clear();
    drag({0, 0}, {0, 45});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(WidgetScene, RowsScrolledOutOfTheWindowTakeNoTaps) {
    engine::SceneObject& view = engine.createRoot("view");
    view.addComponent<widgets::ScrollView>().setSize(400, 200);
    engine::SceneObject& content = view.addChild("content");
    std::vector<std::string> clicks;
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& row = spriteAt("row" + std::to_string(i), {0, 50.0f - 150.0f * i}, 1, &content,
                                            {400, 100});
        widgets::ClickListener::get(row).onClick.connect([&](engine::SceneObject& hit) { clicks.push_back(hit.name()); });
    }
    // row1 spans y -150..-50: half of it lies below the window's bottom edge at -100.
    tap({0, 50});
    tap({0, -75});
    tap({0, -125});
    EXPECT_EQ(clicks, (std::vector<std::string>{"row0", "row1"}));
}

} // namespace
