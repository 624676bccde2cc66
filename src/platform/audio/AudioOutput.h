#pragma once
#include <memory>

#include "platform/audio/AudioMixer.h"

namespace audio {

// Where the mixed sound goes. The app picks the backend; the game only sees audio sources.
class AudioOutput {
public:
    enum class Kind {
        device,  // the desktop's sound device through SDL2 (silent, with one log line, when there is none)
        silent,  // headless runs and tests: nothing is heard, but time still moves the mix on
        metered, // headless, mixed for real and measured: the script runner reports how loud it was
    };

    // The output of that kind playing `mixer`, which must outlive it.
    static std::unique_ptr<AudioOutput> open(Kind kind, AudioMixer& mixer);

    virtual ~AudioOutput() = default;

    // Called once per frame with the real time that passed. A device pulls the mix on its own;
    // an output without one mixes that much time and discards it, so clips end and loops wrap
    // in a headless run just as they do in the window.
    virtual void advance(double seconds) = 0;

    // While suspended (the app is in the background) nothing sounds and nothing advances;
    // every source keeps its place and goes on from it when resumed.
    virtual void setSuspended(bool suspended) = 0;

    // True while a device is playing the mix.
    virtual bool audible() const = 0;
};

} // namespace audio
