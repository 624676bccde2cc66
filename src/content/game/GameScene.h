#pragma once

namespace engine {
class Engine;
}

namespace content {

// Scene 1: the board in the middle, level bar and balance at the top, the dropper, the
// store button, the trash and the video button at the bottom, and the game's windows.
void buildGameScene(engine::Engine& engine);

} // namespace content
