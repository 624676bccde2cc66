#pragma once

namespace engine {
class Engine;
}

namespace content {

// A small scene for the script runner and its tests while the game's own scenes are built:
// one tappable counter and a hidden child to show paths and inactive objects in dumps.
void buildDemoScene(engine::Engine& engine);

} // namespace content
