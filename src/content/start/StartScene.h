#pragma once

namespace engine {
class Engine;
}

namespace content {

// Scene 0: the title and a start button that loads the game scene.
void buildStartScene(engine::Engine& engine);

} // namespace content
