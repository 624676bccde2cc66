#pragma once

namespace engine {
class Engine;
}

namespace audio {

// The game's one pair of ears. Its pause is the engine's global audio pause: while set, every
// source of the engine's mixer falls silent and holds its place, except the sources that
// ignore it (the background music plays on under a pause panel).
class AudioListener {
public:
    static void setPause(engine::Engine& engine, bool paused);
    static bool pause(engine::Engine& engine);
};

} // namespace audio
