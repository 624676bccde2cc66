#pragma once
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ClipArea.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A window of width x height onto its content (by default its first child): what lies
// outside the window is neither drawn nor hit. Dragging inside it moves the content along
// one axis; content smaller than the window stays at the start (top, or left).
//
// As on a phone: a finger lifted while moving flings the content on, slowing down; dragged
// past an end, the content follows the finger only part of the way and eases back once let
// go; a fling into an end runs a little past it and comes back to rest on it. A finger that
// rested before lifting flings nothing, and a touch stops a moving list. The motion runs on
// real time, so a held game time (a pause, an ad) does not freeze a list mid-flight.
//
// A drag starting on an object below it reaches it when that object has no pointer handler
// of its own; a ClickListener passes its drags on, so rows with buttons scroll too.
class ScrollView : public Widget, public engine::PointerHandler, public physics::ClipArea {
public:
    enum class Movement { Vertical, Horizontal };
    Movement movement = Movement::Vertical;
    engine::Ref<engine::SceneObject> content;   // empty: the first child

    // A fling's speed falls to 1/e in this time (seconds).
    static constexpr float kFlingTimeConstant = 0.3f;
    // Past an end the content follows the finger by this share of its move.
    static constexpr float kPastEndFollow = 0.45f;
    // Let go past an end, the distance to it falls to 1/e in this time (seconds).
    static constexpr float kEaseBackTimeConstant = 0.09f;
    // A finger that has not moved for this long (seconds) and this many frames before lifting
    // flings nothing. Both: on a slow frame a finger lifted in the frame after its last move
    // has not rested, however long that frame took.
    static constexpr float kRestBeforeLift = 0.08f;
    static constexpr int64_t kRestFramesBeforeLift = 5;

    // Moves the content by `delta` along the axis, within the limits.
    void scrollBy(float delta);
    // The fling's speed now, in design units a second along the axis (0 at rest).
    float speed() const { return speed_; }
    bool moving() const { return speed_ != 0 || easing_; }
    // The nearest enabled scroll view above `object`, or nullptr.
    static ScrollView* above(const engine::SceneObject& object);
    // For tap targets inside a view: their press and moves scroll it as well.
    static void passPress(const engine::SceneObject& from, const engine::PointerEvent& e);
    static void passMove(const engine::SceneObject& from, const engine::PointerEvent& e);

    bool clipsContent() const override { return true; }
    bool clipContains(engine::Vec2 world) const override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    static void passUp(const engine::SceneObject& from, const engine::PointerEvent& e);
    void onFrame() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::SceneObject* contentObject() const;
    // How far the content may move from where it is now: [low, high] along the axis.
    void limits(float& low, float& high) const;
    // How far the content lies past an end: 0 inside the limits, else the move that brings
    // it back to the nearer end.
    float pastEnd() const;
    void moveContent(float delta);
    float along(const engine::PointerEvent& e) const;
    double now() const;

    // The finger's last few positions and times, for its speed as it lifts.
    struct Sample {
        float at = 0;
        double time = 0;
        int64_t frame = 0;
    };
    static constexpr int kSamples = 6;
    Sample samples_[kSamples];
    int sampleCount_ = 0;
    float lastAt_ = 0;
    bool held_ = false;
    bool easing_ = false;
    float speed_ = 0;
    float liftSpeed_ = 0;   // what the last lift gave the fling (dumped: a test reads it afterwards)
};

} // namespace widgets
