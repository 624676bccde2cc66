// The commands a recording of a window or page session replays with: frames of the recorded
// lengths, the pointer at design points, host answers as they arrived, the scene opened at once
// as the app opens it, the host the session had, and the build it came from.
#include <cmath>

#include <nlohmann/json.hpp>

#include "BuildId.h"
#include "ScriptNumber.h"
#include "ScriptRunner.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

// A frame longer than this is a wrong number, not a stall (the engine counts at most a third of
// a second of any frame anyway).
constexpr float kLongestFrame = 3600;
// Far outside the screen, but still a point: the pointer may leave the window while held.
constexpr float kFarthestPointer = 100000;

} // namespace

void ScriptRunner::frameOf(const Words& words) {
    const auto seconds = parseNumber<float>(words[1], "frame length");
    if (!(seconds >= 0 && seconds <= kLongestFrame))
        throw ScriptError("bad frame length \"" + words[1] + "\" (0 to " + std::to_string(static_cast<int>(kLongestFrame)) +
                          " s)");
    frames(1, seconds);
}

void ScriptRunner::pointerAt(const Words& words) {
    using Type = engine::PointerInput::Type;
    const std::string& what = words[1];
    const Type type = what == "down"   ? Type::Down
                      : what == "move" ? Type::Move
                      : what == "up"   ? Type::Up
                                       : throw ScriptError("pointer: \"" + what + "\" is not down, move or up");
    const engine::Vec2 design{parseNumber<float>(words[2], "design x"), parseNumber<float>(words[3], "design y")};
    if (!(std::abs(design.x) <= kFarthestPointer && std::abs(design.y) <= kFarthestPointer))
        throw ScriptError("pointer: the point is too far outside the screen");
    // Queued, as the window queues what the mouse did: the next frame delivers it.
    session_->engine().input().queuePointer({type, session_->engine().viewport().worldToScreen(design)});
}

void ScriptRunner::answer(const Words& words) {
    // As the host's answers arrive between frames: delivered at the start of the next one.
    session_->engine().messages().post({words[1], words[2], words.size() > 3 ? words[3] : std::string()});
}

void ScriptRunner::open(const Words& words) {
    const int index = parseNumber<int>(words[1], "scene number");
    engine::Engine& engine = session_->engine();
    if (engine.scenes().buildList().find(index) == nullptr) throw ScriptError("no scene " + words[1] + " in the build list");
    loaded_ = true;
    // At once, with no frame, as the window and the page open their first scene.
    if (!engine.scenes().loadNow(index)) throw ScriptError("scene " + words[1] + " did not load");
}

void ScriptRunner::chooseHost(const Words& words) {
    const auto kind = GameSession::parseHostKind(words[1]);
    if (!kind) throw ScriptError("host: \"" + words[1] + "\" is not none, script or dev");
    if (session_) throw ScriptError("host must come before any command that starts the game");
    options_.session.host = *kind;
}

void ScriptRunner::checkBuild(const Words& words) {
    if (words[1] == buildId()) return;
    emit({{"warning", "this recording was made by build " + words[1] + " and this is build " + std::string(buildId()) +
                          ": it may not replay to the same end"}});
}

} // namespace app
