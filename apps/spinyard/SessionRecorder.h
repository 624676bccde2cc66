#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/engine/HostMessageQueue.h"
#include "platform/engine/Input.h"
#include "platform/host/HostBridge.h"

namespace engine {
class Engine;
}

namespace app {

// Writes a session of the window or the page as a script that `spinyard script` replays frame
// for frame to the same end: the build, the host, the seed, the wall clock and every stored
// setting at the start, the scene opened; then, frame by frame, the input that arrived before
// the frame (the pointer at design points, keys, host answers) and the frame's length; the app
// paused and resumed; at the end the quit. The host calls the game made are comments. It ends
// with checks of the scene and the stored settings the session left (SessionChecks), so the
// replay says whether it ended the same way.
//
// The engine's wall clock is set from the machine's when recording starts and runs with the
// frames from then on, as in a replay; followMachineClock() brings it back (and records the
// step) when it falls 2 s or more away from the machine's.
class SessionRecorder {
public:
    struct Start {
        uint64_t seed = 0;
        // The replay's host: "dev" where the dev host answers (it answers the same way again),
        // "script" where a real host does (its answers and failures are recorded).
        std::string_view host = "dev";
    };
    // A recording never grows past this; what comes later is left out (one log line).
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

    // Before the first scene opens; the engine's store and host are in place.
    SessionRecorder(engine::Engine& engine, const Start& start);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Input as it is queued between frames.
    void pointer(engine::PointerInput::Type type, engine::Vec2 design);
    void key(engine::Key key, bool down);
    void answer(const engine::HostMessage& message);
    // The publisher's "pause", "resume", "mute" or "unmute"; the phone held "sideways" or "upright".
    void publisher(std::string_view control) { queue("publisher ", control); }
    void phone(std::string_view way) { queue("phone ", way); }
    // Before each frame, and before the app is paused or resumed (its owners read the clock).
    void followMachineClock();

    // The steps, each noted once it has run.
    void opened(int scene);
    void frame(float seconds);
    void paused(bool paused);
    // Before the engine shuts down: the check of the scene it leaves.
    void closing();
    // After the engine shut down: the quit, the stored settings and their check.
    void quit();

    // The script so far.
    const std::string& text() const { return text_; }
    // The script so far, ending with the checks of where the session stands now (F9, the
    // page's saveRecording()).
    std::string snapshot() const;

private:
    void write(std::string_view line);
    void queue(std::string_view command, std::string_view word);
    // Closes a step: what came before it, the step, then what happened in it.
    void step(std::string_view line);
    void noteHostCall(std::string_view method, std::span<const std::string> args, bool ok);

    engine::Engine& engine_;
    bool scriptHost_ = false;
    std::string text_;
    std::string queued_;    // input since the last step
    std::string during_;    // comments on the step under way
    std::vector<std::string> failedCalls_;   // methods that failed in the step under way
    std::unique_ptr<host::HostBridge::ScopedObserver> hostCalls_;
    bool full_ = false;
    bool ended_ = false;
};

} // namespace app
