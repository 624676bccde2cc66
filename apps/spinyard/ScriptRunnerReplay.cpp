// The commands a recording of a window or page session replays with: frames of the recorded
// lengths, the pointer at design points, host answers as they arrived, the publisher's pause and
// mute, the scene opened at once as the app opens it, the host the session had, the build it
// came from, and the checks that the replay ended where the session did.
#include <cmath>

#include <nlohmann/json.hpp>

#include "BuildId.h"
#include "PageHolds.h"
#include "ScriptNumber.h"
#include "ScriptRunner.h"
#include "SessionChecks.h"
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

void ScriptRunner::publisher(const Words& words) {
    engine::Engine& engine = session_->engine();
    const std::string& control = words[1];
    if (control == "pause" || control == "resume")
        setPublisherPaused(engine, control == "pause");
    else if (control == "mute" || control == "unmute")
        setPublisherMuted(engine, control == "mute");
    else
        throw ScriptError("publisher: \"" + control + "\" is not pause, resume, mute or unmute");
}

void ScriptRunner::phone(const Words& words) {
    const std::string& way = words[1];
    if (way != "sideways" && way != "upright") throw ScriptError("phone: \"" + way + "\" is not sideways or upright");
    setPhoneSideways(session_->engine(), way == "sideways");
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

void ScriptRunner::expectScene(const Words& words) {
    if (sceneDigest(session_->engine()) != words[1])
        throw ScriptError("the scene is not as the recorded session left it (the replay went elsewhere)");
}

void ScriptRunner::expectSettings(const Words& words) {
    if (settingsDigest(session_->engine()) != words[1])
        throw ScriptError("the stored settings are not as the recorded session left them (the replay went elsewhere)");
}

} // namespace app
