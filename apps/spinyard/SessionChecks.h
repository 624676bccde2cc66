#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Short digests of where a session stands, written into its recording and checked by the replay:
// the scene (every root's dump) and the stored settings. The scene's leaves out what the
// machine rather than the game decides: text widths measured by the machine's fonts (the page
// measures with the browser's) and how far the sound device has played.
std::string sceneDigest(const engine::Engine& engine);
std::string settingsDigest(const engine::Engine& engine);

} // namespace app
