#pragma once
#include <vector>

#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class Engine;
class Input;

// Takes the frame's pointer events to the topmost hit: a press picks the object under the
// pointer, moves and the release go to it, and a release over it without a drag is a click.
// Handlers are found on the object or, failing that, the nearest parent that has one.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    void addHitTarget(HitTarget& target);
    void removeHitTarget(HitTarget& target);
    // The topmost hit at a world point, skipping `excluded` and everything below it.
    HitTarget* topmostAt(Vec2 world, const SceneObject* excluded = nullptr) const;
    // How far the pointer may move between press and release for it to count as a click.
    static constexpr float kClickSlop = 20;

private:
    friend class Engine;
    // The frame's first step: delivers the input's pending pointer events and empties them.
    void route(Input& input);
    void dispatch(SceneObject* target, const PointerEvent& event, void (PointerHandler::*step)(const PointerEvent&));

    Engine& engine_;
    std::vector<HitTarget*> hitTargets_;
    Ref<SceneObject> pressed_;
    Vec2 pressScreen_;
    bool pressMoved_ = false;
};

} // namespace engine
