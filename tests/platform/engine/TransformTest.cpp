#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

void expectNear(engine::Vec3 got, engine::Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

using EngineTransform = EngineTest;

TEST_F(EngineTransform, WorldValuesFollowTheParentChain) {
    auto& board = engine.createRoot("Board");
    board.transform().setLocalPosition({100, 50, 0});
    board.transform().setLocalRotation(90);
    board.transform().setLocalScale({2, 2, 1});
    auto& point = board.addChild("Point");
    point.transform().setLocalPosition({10, 0, 0});
    point.transform().setLocalRotation(30);

    // (10, 0) scaled by 2 is (20, 0), turned 90 degrees is (0, 20), moved to (100, 70).
    expectNear(point.transform().position(), {100, 70, 0}, "world position");
    EXPECT_NEAR(point.transform().rotation(), 120, 1e-3f);
    expectNear(point.transform().lossyScale(), {2, 2, 1}, "world scale");

    point.transform().setPosition({100, 50, 0});
    expectNear(point.transform().localPosition(), {0, 0, 0}, "set in world, read locally");
    point.transform().setRotation(0);
    EXPECT_NEAR(point.transform().localRotation(), -90, 1e-3f);

    const engine::Vec3 local{3, -4, 0};
    expectNear(point.transform().inverseTransformPoint(point.transform().transformPoint(local)), local,
               "there and back");
    point.transform().reset();
    expectNear(point.transform().localScale(), {1, 1, 1}, "reset scale");
    expectNear(point.transform().position(), {100, 50, 0}, "reset puts it on its parent's origin");
}

TEST_F(EngineTransform, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    auto& from = engine.createRoot("From");
    from.transform().setLocalPosition({-50, 0, 0});
    auto& to = engine.createRoot("To");
    to.transform().setLocalPosition({200, 100, 0});
    to.transform().setLocalScale({2, 2, 1});
    auto& item = from.addChild("Item");
    item.transform().setLocalPosition({10, 10, 0});

    item.setParent(&to);
    EXPECT_EQ(item.parent(), &to);
    EXPECT_EQ(to.child("Item"), &item);
    EXPECT_EQ(from.childCount(), 0u);
    expectNear(item.transform().position(), {-40, 10, 0}, "kept on screen");
    expectNear(item.transform().localScale(), {0.5f, 0.5f, 1}, "scale undone");

    item.setParent(&from, false);
    expectNear(item.transform().localPosition(), {-120, -45, 0}, "local values kept as they were");

    from.setParent(&item);
    EXPECT_EQ(from.parent(), nullptr) << "never under its own child";
    item.setParent(nullptr);
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_EQ(engine.roots().back().get(), &item);
}

TEST_F(EngineTransform, MovingUnderAHiddenParentDisablesAndBackEnables) {
    auto& hidden = engine.createRoot("Hidden");
    hidden.setActive(false);
    auto& item = engine.createRoot("Item");
    item.addComponent<Recorder>(journal, "item");
    take();
    item.setParent(&hidden);
    EXPECT_EQ(take(), Journal{"item.disable"});
    item.setParent(nullptr);
    EXPECT_EQ(take(), Journal{"item.enable"});
}

} // namespace
} // namespace enginetest
