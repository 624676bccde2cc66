#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody2D.h"

namespace {

class ContactLog : public engine::Component, public physics::ContactListener {
public:
    std::vector<std::string> contacts;
    void onContact(physics::Collider2D& other) override { contacts.push_back(other.object().name()); }
};

// A 60 x 60 cube falling from y = 670 onto a floor whose top is at y = -600.
class Falling : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::SceneObject* cube = nullptr;
    physics::RigidBody2D* body = nullptr;
    ContactLog* log = nullptr;

    void SetUp() override {
        engine::SceneObject& floor = engine.createRoot("Floor");
        floor.transform().setLocalPosition({0, -620, 0});
        floor.addComponent<physics::BoxCollider2D>().size = {720, 40};
        cube = &engine.createRoot("Cube");
        cube->transform().setLocalPosition({0, 670, 0});
        cube->addComponent<physics::BoxCollider2D>().size = {60, 60};
        body = &cube->addComponent<physics::RigidBody2D>();
        log = &cube->addComponent<ContactLog>();
    }
    float y() const { return cube->transform().position().y; }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(1.0f / 60.0f);
    }
};

TEST_F(Falling, FallsFasterAndFasterUnderGravity) {
    run(0.2f);
    const float first = 670 - y();
    run(0.2f);
    const float both = 670 - y();
    EXPECT_GT(first, 0);
    // Free fall covers about three times as much in the second equal stretch.
    EXPECT_NEAR((both - first) / first, 3, 0.2);
    EXPECT_NEAR(first, -physics::Physics::kGravity.y * 0.2f * 0.2f / 2, 5);
}

TEST_F(Falling, LinearDragSlowsTheFall) {
    body->drag = 5;
    run(0.4f);
    const float dragged = 670 - y();
    cube->transform().setLocalPosition({0, 670, 0});
    body->velocity = {};
    body->drag = 0;
    run(0.4f);
    EXPECT_LT(dragged, (670 - y()) * 0.7f);
}

TEST_F(Falling, LandsOnTheFloorAndReportsOneContactWhileResting) {
    body->bounciness = 0;
    run(2);
    EXPECT_NEAR(y(), -570, 1);   // resting on the floor's top
    EXPECT_EQ(log->contacts, std::vector<std::string>{"Floor"});
    run(1);
    EXPECT_EQ(log->contacts.size(), 1u);
}

TEST_F(Falling, EachBounceIsANewContact) {
    body->bounciness = 0.6f;
    run(6);
    ASSERT_GE(log->contacts.size(), 3u);
    for (const auto& name : log->contacts) EXPECT_EQ(name, "Floor");
    EXPECT_NEAR(y(), -570, 1);   // it comes to rest in the end
}

TEST_F(Falling, StandsStillAtTimeScaleZeroAndIgnoresOtherBodies) {
    engine::SceneObject& other = engine.createRoot("OtherCube");
    other.transform().setLocalPosition({0, 600, 0});
    other.addComponent<physics::CircleCollider2D>().radius = 30;
    other.addComponent<physics::RigidBody2D>().gravityScale = 0;
    body->bounciness = 0;
    engine.time().setTimeScale(0);
    run(1);
    EXPECT_FLOAT_EQ(y(), 670);
    engine.time().setTimeScale(1);
    run(2);
    EXPECT_EQ(log->contacts, std::vector<std::string>{"Floor"});
}

TEST_F(Falling, ARoundBodyRestsOnItsRadius) {
    engine::SceneObject& ball = engine.createRoot("Ball");
    ball.transform().setLocalPosition({200, 0, 0});
    ball.addComponent<physics::CircleCollider2D>().radius = 25;
    ball.addComponent<physics::RigidBody2D>().bounciness = 0;
    run(2);
    EXPECT_NEAR(ball.transform().position().y, -575, 1);
}

} // namespace
