#pragma once

namespace engine {
class Engine;
}

namespace content {

// Scene 5, "TestGame": a board of six points and a dropper under a reduced game controller.
void buildTestGameScene(engine::Engine& engine);

} // namespace content
