#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "GameSession.h"
#include "PointerDriver.h"
#include "platform/host/HostBridge.h"
#include "platform/audio/SoundLibrary.h"

namespace render {
class FontLibrary;
class FontTextMetrics;
class Snapshot;
}
namespace app {


// Runs the game headless at a fixed frame step from a script of commands, one a line, and
// prints what happens as JSON lines: log lines, host calls, dumps, stored settings, errors.
// The commands and the output are a public interface: QA scripts are written against them.
class ScriptRunner {
public:
    struct Options {
        GameSession::Options session{.host = GameSession::HostKind::Script, .audio = audio::AudioOutput::Kind::metered};
        float frameSeconds = 1.0f / 60.0f;
        // For tests that look at frames as a window would: each frame builds its draw list
        // and is handed over once it has run.
        std::function<void(engine::Engine&)> afterFrame;
    };

    ScriptRunner(Options options, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs every line, on the thread that made the runner. Returns 0, or 2 when a line was bad
    // (the run went on).
    int run(std::istream& script);

    // For the window-less tools built on the runner.
    GameSession* session() { return session_.get(); }

private:
    class LogCapture;
    using Words = std::vector<std::string>;

    struct Command;
    static std::span<const Command> commands();
    static const Command* findCommand(std::string_view name);
    void execute(const Words& words);
    GameSession& ensureSession();
    void frames(int64_t count) { frames(count, options_.frameSeconds); }
    void frames(int64_t count, float seconds);
    engine::SceneObject& resolve(const std::string& path);
    void emit(const nlohmann::ordered_json& line);
    double now() const;

    void load(const Words& words);
    // How loud the mix was since the previous `sound`.
    void sound();
    void drag(const Words& words, PointerDriver::Lift lift);
    void clock(const Words& words);
    void message(const Words& words);
    void hostMethods(const Words& words, bool present);
    void keys(const Words& words, bool down);
    void heldKeys(const Words& words, bool down);
    void dumpSettings();
    // What a recording replays with (ScriptRunnerReplay.cpp).
    void frameOf(const Words& words);
    void pointerAt(const Words& words);
    void answer(const Words& words);
    void publisher(const Words& words);
    void phone(const Words& words);
    void open(const Words& words);
    void chooseHost(const Words& words);
    void checkBuild(const Words& words);
    void expectScene(const Words& words);
    void expectSettings(const Words& words);
    void dumpUsageReports();
    static bool isReadAfterQuit(const std::string& command);
    void shot(const std::string& file);

    Options options_;
    // Before the session, whose engine plays from it.
    audio::SoundLibrary sounds_;
    std::ostream& out_;
    std::unique_ptr<GameSession> session_;
    // The script's finger, made with the session; it runs frames as the runner does.
    std::unique_ptr<PointerDriver> pointer_;
    // Prints the session's host calls while the script runs.
    std::unique_ptr<host::HostBridge::ScopedObserver> hostCalls_;
    std::unique_ptr<LogCapture> logCapture_;
    // Opened at the first shot or text measurement; nullptr (with fontsFailed_) when there are none.
    render::FontLibrary* fonts();
    std::unique_ptr<render::FontLibrary> fonts_;
    std::string fontError_;
    bool fontsFailed_ = false;
    std::unique_ptr<render::FontTextMetrics> textMetrics_;
    std::unique_ptr<render::Snapshot> snapshot_;
    bool loaded_ = false;
    bool quit_ = false;
};

// A bad script line: reported as {"error": ...} and the run goes on.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace app
