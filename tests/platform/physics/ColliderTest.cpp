#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Camera.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"

namespace {

struct CircleCase {
    engine::Vec2 point;
    bool hit;
};

class CircleHits : public ::testing::TestWithParam<CircleCase> {};

// A circle of radius 50 at (100, 0) on an object scaled by 2: world radius 100.
TEST_P(CircleHits, HitsInsideItsScaledRadiusOnly) {
    engine::Engine engine;
    engine::SceneObject& o = engine.createRoot("ball");
    o.transform().setLocalPosition({100, 0, 0});
    o.transform().setLocalScale({2, 2, 1});
    auto& circle = o.addComponent<physics::CircleCollider2D>();
    circle.radius = 50;
    EXPECT_EQ(circle.hits(GetParam().point), GetParam().hit);
    EXPECT_EQ(engine.pointers().topmostAt(GetParam().point) == &circle, GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Physics, CircleHits,
                         ::testing::Values(CircleCase{{100, 0}, true}, CircleCase{{199, 0}, true},
                                           CircleCase{{170, 70}, true},     // inside: 70.7 from the centre... of 100
                                           CircleCase{{175, 75}, false},    // 106 from the centre
                                           CircleCase{{100, 101}, false}, CircleCase{{-1, 0}, false}));

// Cameras and colliders at several depths; the ray looks along +z from the camera.
class Raycasting : public ::testing::Test {
protected:
    engine::Engine engine;
    physics::Camera* camera = nullptr;

    void SetUp() override {
        engine::SceneObject& eye = engine.createRoot("UICamera");
        eye.transform().setLocalPosition({0, 0, -10});
        camera = &eye.addComponent<physics::Camera>();
    }
    physics::BoxCollider2D& box(const std::string& name, engine::Vec3 at, engine::Vec2 size = {100, 100}) {
        engine::SceneObject& o = engine.createRoot(name);
        o.transform().setLocalPosition(at);
        auto& c = o.addComponent<physics::BoxCollider2D>();
        c.size = size;
        return c;
    }
    std::optional<std::string> hitAt(engine::Vec2 world, float distance = 10) {
        auto hit = physics::Physics::raycast(*camera, engine.viewport().worldToScreen(world), distance);
        if (!hit) return std::nullopt;
        return hit->object->name();
    }
};

TEST_F(Raycasting, FindsTheNearestColliderWithinReach) {
    box("far", {0, 0, 0});
    box("near", {0, 0, -4});
    box("beyond", {300, 0, 5});
    box("behind", {-300, 0, -20});
    EXPECT_EQ(hitAt({10, 10}), "near");
    EXPECT_EQ(hitAt({300, 0}), std::nullopt);   // 15 units away
    EXPECT_EQ(hitAt({300, 0}, 20), "beyond");
    EXPECT_EQ(hitAt({-300, 0}, 100), std::nullopt);   // behind the camera
    EXPECT_EQ(hitAt({0, 200}), std::nullopt);
}

TEST_F(Raycasting, SkipsHiddenObjectsAndDisabledColliders) {
    box("near", {0, 0, -4}).object().setActive(false);
    box("middle", {0, 0, -2}).setEnabled(false);
    box("far", {0, 0, 0});
    EXPECT_EQ(hitAt({0, 0}), "far");
}

TEST_F(Raycasting, FollowsTheCameraAcrossTheWorld) {
    box("offscreen", {1000, 0, 0});
    camera->object().transform().setLocalPosition({1000, 0, -10});
    EXPECT_EQ(hitAt({0, 0}), "offscreen");
}

TEST_F(Raycasting, ListsTheCamerasInUse) {
    engine::SceneObject& second = engine.createRoot("Main Camera");
    second.addComponent<physics::Camera>();
    engine.createRoot("Off Camera").addComponent<physics::Camera>().setEnabled(false);
    std::vector<physics::Camera*> cameras;
    physics::Physics::camerasInUse(engine, cameras);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0]->object().name(), "UICamera");
    EXPECT_EQ(cameras[1]->object().name(), "Main Camera");
}

} // namespace
