#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/Input.h"

namespace engine {
class Engine;
}
namespace render {
class SdlRenderer;
}

namespace app {

class SessionRecorder;

// What the window's events mean to the game: mouse and touch become the pointer, keys the
// held keys, each noted by the session's recorder as it is queued; the window's state (closed,
// minimised, hidden, needing a redraw) is kept for the loop; F3 turns the frame figures on and
// off, F9 asks for the recording so far, F11 and Alt+Enter ask for the full screen (or the window
// again), Ctrl+C closes.
class WindowEvents {
public:
    explicit WindowEvents(SessionRecorder& recorder) : recorder_(recorder) {}

    // Takes every event waiting in SDL's queue.
    void pump(engine::Engine& engine, render::SdlRenderer& renderer, SDL_Window* window);

    bool running() const { return running_; }
    bool minimised() const { return minimised_; }
    bool hidden() const { return hidden_; }
    bool showFigures() const { return showFigures_; }
    // Whether the window must be drawn again whatever the frame shows; cleared by asking.
    bool takeRedraw() { return take(redraw_); }
    // Whether the player asked to switch between the window and the full screen; cleared by asking.
    bool takeFullScreenSwitch() { return take(fullScreenSwitch_); }
    // Whether the window was moved or resized; cleared by asking.
    bool takePlaceChanged() { return take(placeChanged_); }
    // Whether F9 asked for the recording since the last ask.
    bool takeSaveRecording() { return take(saveRecording_); }
    // Whether the player pressed, moved or lifted the pointer or a key since the last ask, or
    // holds the pointer down; cleared by asking.
    bool takePlayerInput() { return take(playerInput_) || pointerDown_; }

private:
    static bool take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }
    void handle(const SDL_Event& event, engine::Engine& engine, render::SdlRenderer& renderer, SDL_Window* window);
    // A pointer event at a point of the window, in SDL's window coordinates.
    void queuePointer(engine::Engine& engine, engine::PointerInput::Type type, const render::SdlRenderer& renderer,
                      SDL_Window* window, float x, float y);

    SessionRecorder& recorder_;
    bool running_ = true;
    bool minimised_ = false;
    bool hidden_ = false;
    bool redraw_ = true;
    bool showFigures_ = false;
    bool saveRecording_ = false;
    bool pointerDown_ = false;
    bool fullScreenSwitch_ = false;
    bool placeChanged_ = false;
    bool playerInput_ = false;
};

} // namespace app
