#pragma once

namespace engine {
class Engine;
}

namespace content {

// Scene 2: every picture of the catalogue in a scrolling grid, the game toolkit's widgets and
// a shell canvas with each of its controls, for eyes and for tests.
void buildGalleryScene(engine::Engine& engine);

} // namespace content
