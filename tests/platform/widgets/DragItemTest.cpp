#include <optional>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/ClickListener.h"
#include "platform/widgets/DragItem.h"

namespace {

class RecordingItem : public widgets::DragItem {
public:
    std::vector<std::string>* events = nullptr;

protected:
    void onDragStart() override {
        events->push_back("start");
        DragItem::onDragStart();
    }
    void onDragRelease(engine::SceneObject* surface) override {
        events->push_back("release:" + (surface ? surface->name() : std::string("none")));
        DragItem::onDragRelease(surface);
    }
    void onDragEnd() override {
        events->push_back("end");
        DragItem::onDragEnd();
    }
};

// An item at the origin with a child larger than itself, both with colliders and drawn above
// everything else; a surface to the right; nothing at the top left.
class Dragging : public WidgetScene {
protected:
    std::vector<std::string> events;
    engine::SceneObject* item = nullptr;
    engine::SceneObject* surface = nullptr;

    void SetUp() override {
        surface = &spriteAt("surface", {300, 0}, 1);
        item = &spriteAt("item", {0, 0}, 5);
        spriteAt("badge", {0, 0}, 9, item, {240, 240});
        item->addComponent<RecordingItem>().events = &events;
        frame();
    }
};

struct ReleaseCase {
    const char* title;
    engine::Vec2 to;
    std::string release;
};

class DragRelease : public Dragging, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DragRelease, ReportsTheSurfaceUnderThePointerLeavingOutTheItemAndItsChildren) {
    drag({0, 0}, GetParam().to);
    EXPECT_EQ(events, (std::vector<std::string>{"start", GetParam().release, "end"}));
}

INSTANTIATE_TEST_SUITE_P(Widgets, DragRelease,
                         ::testing::Values(ReleaseCase{"over_a_surface", {300, 10}, "release:surface"},
                                           ReleaseCase{"over_nothing", {-250, 400}, "release:none"},
                                           // The badge still covers the pointer there, but it rides along.
                                           ReleaseCase{"only_own_child_below", {100, 300}, "release:none"}),
                         CaseTitle());

TEST_F(Dragging, ItemFollowsThePointerKeepingWhereItWasGrabbed) {
    pointer(engine::PointerInput::Type::Down, {20, 10});
    frame();
    pointer(engine::PointerInput::Type::Move, {120, 60});
    frame();
    EXPECT_FLOAT_EQ(item->transform().position().x, 100);
    EXPECT_FLOAT_EQ(item->transform().position().y, 50);
    EXPECT_TRUE(item->getComponent<widgets::DragItem>()->isDragging());
    pointer(engine::PointerInput::Type::Up, {220, -40});
    frame();
    EXPECT_FLOAT_EQ(item->transform().position().x, 200);
    EXPECT_FLOAT_EQ(item->transform().position().y, -50);
    EXPECT_FALSE(item->getComponent<widgets::DragItem>()->isDragging());
}

TEST_F(Dragging, AMoveWithinTapDistanceIsATapNotADrag) {
    int clicks = 0;
    widgets::ClickListener::get(*item).onClick.connect([&](engine::SceneObject&) { ++clicks; });
    drag({0, 0}, {8, 8});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(item->transform().position().x, 0);
}

TEST_F(Dragging, DraggedItemDrawsAboveHigherDepthsUntilReleased) {
    // Drawn over the item but taking no pointer, so the press still lands on the item.
    spriteAt("cover", {0, 0}, 50).getComponent<physics::BoxCollider2D>()->setEnabled(false);
    auto lastSpriteWidth = [&] {
        const auto& c = engine.drawing().list().commands();
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            if (it->kind == render::DrawCommand::Kind::Sprite) return it->box.width;
        return 0.0f;
    };
    picture("drag_test_picture", 10, 10);
    for (auto* o : {item, &item->childAt(0), engine.findObject("cover")})
        o->getComponent<widgets::Sprite>()->setSpriteName("drag_test_picture");
    frame();
    EXPECT_FLOAT_EQ(lastSpriteWidth(), 100);   // the cover, size 100, on top

    pointer(engine::PointerInput::Type::Down, {0, 0});
    pointer(engine::PointerInput::Type::Move, {0, 60});
    frame();
    EXPECT_FLOAT_EQ(lastSpriteWidth(), 240);   // the dragged item's badge, size 240

    pointer(engine::PointerInput::Type::Up, {0, 60});
    frame();
    EXPECT_FLOAT_EQ(lastSpriteWidth(), 100);
}

TEST_F(Dragging, DragParentHoldsTheItemWhileDraggedThenGivesItBack) {
    engine::SceneObject& board = engine.createRoot("board");
    engine::SceneObject& home = board.addChild("home");
    home.transform().setLocalPosition({-100, 0, 0});
    item->setParent(&home);
    engine::SceneObject& top = engine.createRoot("dragLayer");
    item->getComponent<widgets::DragItem>()->dragParent = &top;

    pointer(engine::PointerInput::Type::Down, {0, 0});
    pointer(engine::PointerInput::Type::Move, {0, 60});
    frame();
    EXPECT_EQ(item->parent(), &top);
    pointer(engine::PointerInput::Type::Up, {0, 60});
    frame();
    EXPECT_EQ(item->parent(), &home);
    EXPECT_FLOAT_EQ(item->transform().position().y, 60);
}

TEST_F(Dragging, HidingTheItemMidDragEndsItWithoutARelease) {
    pointer(engine::PointerInput::Type::Down, {0, 0});
    pointer(engine::PointerInput::Type::Move, {0, 60});
    frame();
    item->setActive(false);
    pointer(engine::PointerInput::Type::Up, {0, 60});
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FALSE(item->getComponent<widgets::DragItem>()->isDragging());
}

} // namespace
