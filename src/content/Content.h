#pragma once

namespace engine {
class Engine;
}

namespace content {

// Everything authored: the build list of scenes, the object templates and the asset folder.
void registerContent(engine::Engine& engine);

} // namespace content
