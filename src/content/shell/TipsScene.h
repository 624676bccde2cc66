#pragma once

namespace engine {
class Engine;
}

namespace content {

// Scene 6, "Tips": the plain timed tip "TipTimer" on a backdrop, 60 game seconds in and every
// 48 after. No scene of the game places it; here it is seen and tested (beside the health
// tips of a manager that followed from the game, it waits its turn as they do).
void buildTipsScene(engine::Engine& engine);

} // namespace content
