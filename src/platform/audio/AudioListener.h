#pragma once

namespace audio {

// The game's one pair of ears. Its pause is the engine's global audio pause: while set, every
// source of the shared mixer falls silent and holds its place, except the sources that ignore
// it (the background music plays on under a pause panel).
class AudioListener {
public:
    static void setPause(bool paused);
    static bool pause();
};

} // namespace audio
