/*
 * Builds the replay script in memory while the session runs. Input that comes between frames
 * gathers in queued_; host calls made during a frame gather in during_ and failedCalls_. step()
 * then writes these around the line of the step itself, so the replay gets its input ahead of the
 * frame that used it. That is why a step is noted after it has run, and why closing() has to come
 * before quit(), which ends the script.
 */
#include "SessionRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BuildId.h"
#include "ScriptLine.h"
#include "SessionChecks.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"

namespace app {
namespace {

// A gap this wide between the game's clock and the machine's is corrected.
constexpr int64_t kLargestClockGap = 2;

// The fewest digits that read back as the same float, so a replay runs the very same numbers;
// plain decimals where they do ("180", not "1.8e+02").
int writeExactly(char* out, std::size_t size, float value) {
    int written = 0;
    // Nine significant digits bring any finite float back exactly. For 180, one digit gives
    // "2e+02", which reads as 200; two give "1.8e+02", equal but with an exponent; three give
    // "180". A value like 0.00001 has an exponent at any precision, so it runs on to nine digits.
    for (int digits = 1; digits <= 9; ++digits) {
        written = std::snprintf(out, size, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(out, nullptr) == value && (std::strchr(out, 'e') == nullptr || digits == 9)) break;
    }
    return written;
}

const char* pointerWord(engine::PointerInput::Type type) {
    switch (type) {
    case engine::PointerInput::Type::Down: return "down";
    case engine::PointerInput::Type::Move: return "move";
    case engine::PointerInput::Type::Up: return "up";
    }
    return "up";
}

} // namespace

SessionRecorder::SessionRecorder(engine::Engine& engine, const Start& start)
    : engine_(engine), scriptHost_(start.host == "script") {
    text_.reserve(std::size_t{1} << 20);
    // From here the wall clock runs with the frames, as it does when the runner replays them.
    engine::Clock& clock = engine.clock();
    clock.set(clock.now());
    write("# A Spinyard session: `spinyard script FILE` replays it to the same end.\n");
    write("build " + std::string(buildId()) + "\n");
    write("host " + std::string(start.host) + "\n");
    write("seed " + std::to_string(start.seed) + "\n");
    write("clock " + quoteScriptWord(clock.now().toString()) + "\n");
    for (const auto& entry : engine.settings().entries()) {
        if (const int* number = std::get_if<int>(&entry.value))
            write("set-int " + quoteScriptWord(entry.key) + " " + std::to_string(*number) + "\n");
        else
            write("set-str " + quoteScriptWord(entry.key) + " " + quoteScriptWord(std::get<std::string>(entry.value)) + "\n");
    }
    // The callback holds `this`, so the recorder must stay where it is; the deleted copy rules out
    // a move as well. hostCalls_ is declared after the buffers the callback fills and is therefore
    // destroyed before them.
    hostCalls_ = std::make_unique<host::HostBridge::ScopedObserver>(
        engine, [this](std::string_view method, std::span<const std::string> args, bool ok) { noteHostCall(method, args, ok); });
}

SessionRecorder::~SessionRecorder() = default;

void SessionRecorder::write(std::string_view line) {
    if (full_ || ended_) return;
    // Text that would pass the limit is dropped whole, and full_ stays set so that nothing shorter
    // slips in after the gap.
    if (text_.size() + line.size() > kMostBytes) {
        full_ = true;
        engine::Log::line("recording: full at " + std::to_string(kMostBytes >> 20) +
                          " MiB; the rest of the session is not recorded");
        return;
    }
    text_.append(line);
}

void SessionRecorder::pointer(engine::PointerInput::Type type, engine::Vec2 design) {
    // Room enough: 13 characters for "pointer down ", at most 15 for a float such as
    // "-1.17549435e-38", twice, and two separators make 45.
    char line[96];
    int n = std::snprintf(line, sizeof line, "pointer %s ", pointerWord(type));
    n += writeExactly(line + n, sizeof line - n, design.x);
    line[n++] = ' ';
    n += writeExactly(line + n, sizeof line - n, design.y);
    line[n++] = '\n';
    queued_.append(line, static_cast<std::size_t>(n));
}

void SessionRecorder::key(engine::Key key, bool down) {
    queued_.append(down ? "hold " : "unhold ");
    queued_.append(engine::keyName(key));
    queued_.push_back('\n');
}

void SessionRecorder::answer(const engine::HostMessage& message) {
    queued_ += "answer " + quoteScriptWord(message.object) + " " + quoteScriptWord(message.method) + " " +
               quoteScriptWord(message.value) + "\n";
}

void SessionRecorder::queue(std::string_view command, std::string_view word) {
    queued_ += command;
    queued_ += word;
    queued_ += '\n';
}

void SessionRecorder::followMachineClock() {
    engine::Clock& clock = engine_.clock();
    // Frames count at most a third of a second each and a paused app runs few of them; a
    // sleeping machine runs none: the game's clock then lags the machine's.
    const int64_t gap = engine::Clock::machineNow().secondsSinceEpoch() - clock.now().secondsSinceEpoch();
    // A gap of one second either way is left alone. At 5 the game's clock moves on 5 s and "clock
    // +5" is queued, so the replay makes the same jump before the same step; a clock running ahead
    // gives a negative shift.
    if (gap > -kLargestClockGap && gap < kLargestClockGap) return;
    clock.advance(gap);
    queued_ += "clock " + std::string(gap > 0 ? "+" : "") + std::to_string(gap) + "\n";
}

void SessionRecorder::noteHostCall(std::string_view method, std::span<const std::string> args, bool ok) {
    during_ += "# host " + std::string(method);
    for (const std::string& arg : args) during_ += " " + quoteScriptWord(arg);
    during_ += ok ? "\n" : " (failed)\n";
    // A real host that lacked the method fails the same way in the replay; the dev host
    // fails again by itself.
    if (!ok && scriptHost_ && std::find(failedCalls_.begin(), failedCalls_.end(), method) == failedCalls_.end())
        failedCalls_.emplace_back(method);
}

// Failures are known only once the step has run, yet the replay must be told of them before it. If
// method M failed during a frame, the script reads "host-missing M", the frame, "host-present M",
// then the comment on the call. The lists are emptied here, so a failure counts for this one step.
void SessionRecorder::step(std::string_view line) {
    write(queued_);
    queued_.clear();
    for (const std::string& method : failedCalls_) write("host-missing " + method + "\n");
    write(line);
    for (const std::string& method : failedCalls_) write("host-present " + method + "\n");
    failedCalls_.clear();
    write(during_);
    during_.clear();
}

void SessionRecorder::opened(int scene) { step("open " + std::to_string(scene) + "\n"); }

void SessionRecorder::frame(float seconds) {
    char line[48] = "frame ";
    int n = 6;
    n += writeExactly(line + n, sizeof line - n, seconds);
    line[n++] = '\n';
    step(std::string_view(line, static_cast<std::size_t>(n)));
}

void SessionRecorder::paused(bool paused) { step(paused ? "pause\n" : "resume\n"); }

// Goes past step(): input still queued has had no frame to act in, and is written later, just
// ahead of the quit line.
void SessionRecorder::closing() { write("expect-scene " + sceneDigest(engine_) + "\n"); }

void SessionRecorder::quit() {
    if (ended_) return;
    step("quit\n");
    // The check is written before ended_ is set, because write() drops whatever comes after that.
    write("settings\nexpect-settings " + settingsDigest(engine_) + "\n");
    ended_ = true;
    hostCalls_.reset();
}

std::string SessionRecorder::snapshot() const {
    // A full recording stops short of the present, so checks of the present state would not match
    // it. Otherwise the checks go on a copy and the recording carries on; input still queued is
    // left out, as no step has taken it yet.
    if (ended_ || full_) return text_;
    return text_ + "expect-scene " + sceneDigest(engine_) + "\nsettings\nexpect-settings " + settingsDigest(engine_) + "\n";
}

} // namespace app
