#include <gtest/gtest.h>

#include <optional>

#include "game/CubeItem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RigidBody2D.h"

namespace {

// A cube dropped from the top, over a floor or over nothing.
struct FallingCube {
    engine::Engine engine;
    engine::Ref<engine::SceneObject> cube;
    engine::Ref<CubeItem> item;

    FallingCube(bool floor, float bounciness) {
        if (floor) {
            engine::SceneObject& ground = engine.createRoot("Floor");
            ground.transform().setLocalPosition({0, -620, 0});
            ground.addComponent<physics::BoxCollider2D>().size = {720, 40};
        }
        engine::SceneObject& made = engine.createRoot("Cube");
        made.transform().setLocalPosition({0, 670, 0});
        made.addComponent<physics::BoxCollider2D>().size = {48, 48};
        made.addComponent<physics::RigidBody2D>().bounciness = bounciness;
        item = &made.addComponent<CubeItem>();
        cube = &made;
    }
    int lastCount = 0;   // contacts counted in the cube's last frame

    // Runs frames until `seconds` have passed or the cube is gone; the time it went, if it did.
    std::optional<float> runUntilGone(float seconds) {
        for (int f = 1; f <= static_cast<int>(seconds * 60); ++f) {
            engine.frame(1.0f / 60);
            if (!cube) return f / 60.0f;
            lastCount = item->CollideCount;
        }
        return std::nullopt;
    }
};

} // namespace

TEST(CubeItem, GoesAtTheContactAfterCollideNumOrFiveSecondsAfterItWasMade) {
    const struct {
        const char* name;
        bool floor;
        float bounciness;
        float goneBefore, goneAfter;
        int countWhenGone;
    } cases[] = {
        {"touching nothing", false, 0.5f, 5.05f, 4.95f, 0},
        {"landing and resting", true, 0.0f, 5.05f, 4.95f, 1},
        {"bouncing", true, 0.6f, 4.5f, 1.0f, 2},
    };
    for (const auto& c : cases) {
        FallingCube fall(c.floor, c.bounciness);
        const auto gone = fall.runUntilGone(6);
        ASSERT_TRUE(gone) << c.name;
        EXPECT_LT(*gone, c.goneBefore) << c.name;
        EXPECT_GT(*gone, c.goneAfter) << c.name;
        EXPECT_EQ(fall.lastCount, c.countWhenGone) << c.name;
    }
}
