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
            if (i == 0) widgets::ClickListener::get(row).onClick = [this](engine::SceneObject&) { ++clicks; };
        }
        auto& grid = rows->addComponent<widgets::Grid>();
        grid.cellHeight = 100;
        grid.cellsPerLine = 1;
        frame();
    }
    float top() const { return rows->transform().position().y; }
};

TEST_F(Scrolling, DraggingMovesTheRowsAndStopsAtBothEnds) {
    drag({0, 0}, {0, 120});
    EXPECT_FLOAT_EQ(top(), 220);
    drag({0, 0}, {0, -500});   // cannot pull the first row below the top
    EXPECT_FLOAT_EQ(top(), 100);
    for (int i = 0; i < 40; ++i) drag({0, -100}, {0, 100});
    // The last row's bottom rests on the window's bottom: 39 rows of 100 in a window of 300.
    EXPECT_FLOAT_EQ(top(), 100 + 3900 - 300);
}

TEST_F(Scrolling, ADragStartingOnAButtonScrollsWithoutClickingIt) {
    drag({0, 100}, {0, 180});
    EXPECT_FLOAT_EQ(top(), 180);
    EXPECT_EQ(clicks, 0);
    drag({0, 120}, {0, 0});
    tap({0, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ShortContentStaysAtTheTop) {
    for (std::size_t i = 2; i < rows->childCount(); ++i) rows->childAt(i).setActive(false);
    drag({0, 0}, {0, 150});
    EXPECT_FLOAT_EQ(top(), 100);
    drag({0, 0}, {0, -150});
    EXPECT_FLOAT_EQ(top(), 100);
}

} // namespace
