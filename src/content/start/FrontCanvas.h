#pragma once

namespace engine {
class Engine;
}

namespace content {

// The front canvas "Orv_Canvas" with its home, loading and pause panels.
void buildFrontCanvas(engine::Engine& engine);
// "Orv_BGM Manager" with the synthesised music loop.
void buildMusicManager(engine::Engine& engine);

} // namespace content
