#pragma once

namespace audio {

// Where the mixed sound goes. The app picks the backend; the game only sees audio sources.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Called once per frame with the real time that passed. A device pulls the mix on its own;
    // an output without one mixes that much time and discards it, so clips end and loops wrap
    // in a headless run just as they do in the window.
    virtual void advance(double seconds) = 0;

    // True while a device is playing the mix.
    virtual bool audible() const = 0;
};

} // namespace audio
