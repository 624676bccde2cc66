#pragma once

namespace engine {
class Engine;
}

namespace content {

// The shell's object templates: "OrvTestCanvas", the test panel.
void registerShellTemplates(engine::Engine& engine);

} // namespace content
