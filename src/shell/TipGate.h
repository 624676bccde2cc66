#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Engine;
class SceneObject;
}

// When a timed tip may open: never while a finger is on the screen (a drag would lose its
// merge), never while game time stands still (a pause panel, an ad, the end of a loading),
// and never while anything registered here is busy (another tip, a window of the game, the
// tutorial's first steps). A due tip asks each frame and opens at the first frame nothing
// holds it back. One gate per engine; what registers goes with its owner.
class TipGate {
public:
    static TipGate& of(engine::Engine& engine);

    // Holds tips back while `busy` returns true, until `owner` is destroyed.
    void waitWhile(const engine::Trackable& owner, std::string what, std::function<bool()> busy);
    // Holds tips back while `shown` is active in the scene.
    void waitWhileShown(const engine::SceneObject& shown);

    // What holds a due tip back at this moment, or empty when it may open.
    std::string_view holdingBack(const engine::Engine& engine) const;

    static constexpr std::string_view kPointerHeld = "pointer held";
    static constexpr std::string_view kTimeStill = "game time held";

private:
    struct Condition {
        engine::Ref<const engine::Trackable> ownerLife;
        std::string what;
        std::function<bool()> busy;
    };
    std::vector<Condition> conditions_;
};

// One timed tip's turn: due from its timer's call until it opens or counts as shown.
class DueTip {
public:
    // `who` starts the log line of a wait: "<who>等待：<what holds it back>".
    explicit DueTip(const char* who) : who_(who) {}

    void becomeDue() { due_ = true; }
    bool isDue() const { return due_; }
    // No longer due, without opening (a tip already up stands for it).
    void clear() { due_ = waitLogged_ = false; }
    // True, and no longer due, when the tip may open now; otherwise the first ask of a wait
    // logs what holds it back.
    bool takeTurn(engine::Engine& engine);

private:
    const char* who_;
    bool due_ = false;
    bool waitLogged_ = false;
};
