#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/Grid.h"

namespace {

using Cells = std::vector<engine::Vec2>;

struct LayoutCase {
    const char* title;
    int children;
    std::vector<int> hidden;   // child indices made inactive before the layout
    int cellsPerLine;
    widgets::Grid::Arrangement arrangement;
    bool centred;
    Cells expected;            // positions of the visible children, in sibling order
};

class GridLayout : public WidgetScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayout, PlacesVisibleChildrenInSiblingOrder) {
    const LayoutCase& c = GetParam();
    engine::SceneObject& board = engine.createRoot("board");
    for (int i = 0; i < c.children; ++i) board.addChild("p" + std::to_string(i));
    for (int i : c.hidden) board.childAt(static_cast<std::size_t>(i)).setActive(false);
    auto& grid = board.addComponent<widgets::Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.cellsPerLine = c.cellsPerLine;
    grid.arrangement = c.arrangement;
    grid.centred = c.centred;
    grid.setEnabled(false);
    grid.setEnabled(true);

    Cells placed;
    for (const auto& child : board.children())
        if (child->activeSelf()) placed.push_back(child->transform().localPosition().xy());
    EXPECT_EQ(placed, c.expected);
}

using A = widgets::Grid::Arrangement;
INSTANTIATE_TEST_SUITE_P(
    Widgets, GridLayout,
    ::testing::Values(
        LayoutCase{"rows_of_three", 5, {}, 3, A::Horizontal, false, {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
        LayoutCase{"hidden_take_no_cell", 5, {1, 3}, 2, A::Horizontal, false, {{0, 0}, {100, 0}, {0, -50}}},
        LayoutCase{"one_line", 3, {}, 0, A::Horizontal, false, {{0, 0}, {100, 0}, {200, 0}}},
        LayoutCase{"columns", 3, {}, 2, A::Vertical, false, {{0, 0}, {0, -50}, {100, 0}}},
        LayoutCase{"centred_block", 4, {}, 2, A::Horizontal, true, {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}}),
    CaseTitle());

class GridRelayout : public WidgetScene {
protected:
    engine::SceneObject* board = nullptr;
    widgets::Grid* grid = nullptr;
    void SetUp() override {
        board = &engine.createRoot("board");
        for (int i = 0; i < 3; ++i) board->addChild("p" + std::to_string(i));
        grid = &board->addComponent<widgets::Grid>();
        grid->cellWidth = 100;
        grid->cellsPerLine = 3;
        frame();
    }
    float x(const std::string& name) { return board->child(name)->transform().localPosition().x; }
};

TEST_F(GridRelayout, LaysOutOnlyWhenEnabledAgainAndThenSwitchesItselfOff) {
    EXPECT_FALSE(grid->enabled());
    board->child("p0")->setActive(false);
    board->child("p2")->setSiblingIndex(0);
    frame();
    EXPECT_FLOAT_EQ(x("p2"), 200);   // unchanged until the grid is enabled

    grid->setEnabled(true);
    EXPECT_FLOAT_EQ(x("p2"), 0);
    EXPECT_FLOAT_EQ(x("p1"), 100);
    frame();
    EXPECT_FALSE(grid->enabled());
}

TEST_F(GridRelayout, ChildrenAddedAfterTheEnableArePlacedBeforeTheFrameIsDrawn) {
    // A delayed call enables the grid and then adds a point, as a level-up does.
    struct Grower : engine::Component {
        widgets::Grid* grid = nullptr;
        void grow() {
            grid->setEnabled(true);
            grid->object().addChild("late");
        }
    };
    auto& grower = engine.createRoot("grower").addComponent<Grower>();
    grower.grid = grid;
    struct Caller : engine::Component {
        Grower* grower = nullptr;
        void onStart() override { callLater(0.01f, &Caller::fire); }
        void fire() { grower->grow(); }
    };
    engine.createRoot("caller").addComponent<Caller>().grower = &grower;
    for (int i = 0; i < 5 && !board->child("late"); ++i) frame();
    // Checked right after the frame that added it: the grid's own next frame has not come yet.
    ASSERT_NE(board->child("late"), nullptr);
    EXPECT_TRUE(grid->enabled());
    EXPECT_FLOAT_EQ(board->child("late")->transform().localPosition().y, -100);
}

} // namespace
