#pragma once
#include <functional>

#include "platform/core/Vec.h"
#include "platform/engine/Input.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace app {

// A player's finger on the screen of a headless game: each pointer event is queued and the
// frame that delivers it runs, so taps and drags go through the game's real input routing.
// The script runner and the simulator's bots both play through it.
class PointerDriver {
public:
    // `runFrame` runs one frame of the game, as its owner runs frames (hooks and all).
    PointerDriver(engine::Engine& engine, std::function<void()> runFrame)
        : engine_(engine), runFrame_(std::move(runFrame)) {}

    static constexpr int kDragFrames = 10;
    // A drag's finger rests this long on its target before it lifts, so what it moved stays
    // where it was put (a list lifted while moving flings on).
    static constexpr int kRestFrames = 6;

    // Queues one pointer event at a screen point and runs the frame that delivers it.
    void pointerTo(engine::PointerInput::Type type, engine::Vec2 screen);
    // Down on the object's screen centre.
    void press(const engine::SceneObject& object);
    void up() { pointerTo(engine::PointerInput::Type::Up, last_); }
    // Down, then up a frame later.
    void tap(const engine::SceneObject& object);
    enum class Lift { AtRest, Moving };
    // Down on `from`, over kDragFrames frames to `to`, up there: after kRestFrames at rest,
    // or at once, while still moving (a flick).
    void drag(const engine::SceneObject& from, const engine::SceneObject& to, Lift lift = Lift::AtRest);
    // The same between two screen points.
    void drag(engine::Vec2 from, engine::Vec2 to, Lift lift = Lift::AtRest);
    engine::Vec2 last() const { return last_; }

    engine::Vec2 screenCentreOf(const engine::SceneObject& object);

private:
    engine::Engine& engine_;
    std::function<void()> runFrame_;
    engine::Vec2 last_;
};

} // namespace app
