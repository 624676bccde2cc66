#include "content/demo/DemoScene.h"

#include "content/demo/DemoCounter.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"

namespace content {

void buildDemoScene(engine::Engine& engine) {
    engine::SceneObject& root = engine.createRoot("Demo");
    engine::SceneObject& counter = root.addChild("Counter");
    counter.transform().setLocalPosition({0, 200, 0});
    counter.addComponent<DemoCounter>();
    counter.addComponent<physics::BoxCollider2D>().size = {240, 120};
    engine::SceneObject& note = counter.addChild("Note");
    note.setActive(false);
}

} // namespace content
