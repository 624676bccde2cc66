#include "content/decor/FallingCubes.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "game/CubeCtrl.h"
#include "game/CubeItem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/widgets/Sprite.h"

namespace content {
namespace {

// In front of the background, behind the scene's pictures and buttons, so a cube never takes
// a tap meant for them.
constexpr int kCubeDepth = -10;
constexpr int kCubeSize = 48;
constexpr float kFloorY = -620;
constexpr int kSecondsBetweenCubes = 2;

} // namespace

void buildCube(engine::SceneObject& root) {
    kit::sprite(root, sprites::kCube, kCubeDepth, kCubeSize, kCubeSize);
    root.addComponent<physics::BoxCollider2D>().size = {static_cast<float>(kCubeSize), static_cast<float>(kCubeSize)};
    auto& body = root.addComponent<physics::RigidBody2D>();
    body.bounciness = 0.5f;
    root.addComponent<CubeItem>();
}

void buildFallingCubes(engine::Engine& engine) {
    engine::SceneObject& root = engine.createRoot("UI Root");
    engine::SceneObject& floor = kit::child(root, "Floor", 0, kFloorY);
    floor.addComponent<physics::BoxCollider2D>().size = {720, 40};
    root.addComponent<CubeCtrl>().timeSize = kSecondsBetweenCubes;
}

} // namespace content
