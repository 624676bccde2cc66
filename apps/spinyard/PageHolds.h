#pragma once

namespace engine {
class Engine;
}

namespace app {

// The holds the page takes on the game, each of its own beside the game's: the publisher's pause
// (game time and sound) and mute (spinyard.setPaused / setMuted), and a phone held sideways (the
// game waits, still and silent, under the page's card). The page takes them, and a replay of its
// recording takes them again.
void setPublisherPaused(engine::Engine& engine, bool paused);
void setPublisherMuted(engine::Engine& engine, bool muted);
void setPhoneSideways(engine::Engine& engine, bool sideways);

} // namespace app
