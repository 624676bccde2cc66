#pragma once
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ClipArea.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A window of width x height onto its content (by default its first child): what lies
// outside the window is neither drawn nor hit. Dragging inside it moves the content along
// one axis, held so that the content never leaves a gap at the start or the end; content
// smaller than the window stays at the start (top, or left).
//
// A drag starting on an object below it reaches it when that object has no pointer handler
// of its own; a ClickListener passes its drags on, so rows with buttons scroll too.
class ScrollView : public Widget, public engine::PointerHandler, public physics::ClipArea {
public:
    enum class Movement { Vertical, Horizontal };
    Movement movement = Movement::Vertical;
    engine::Ref<engine::SceneObject> content;   // empty: the first child

    // Moves the content by `delta` along the axis, within the limits.
    void scrollBy(float delta);
    // The nearest enabled scroll view above `object`, or nullptr.
    static ScrollView* above(const engine::SceneObject& object);
    // For tap targets inside a view: their press and moves scroll it as well.
    static void passPress(const engine::SceneObject& from, const engine::PointerEvent& e);
    static void passMove(const engine::SceneObject& from, const engine::PointerEvent& e);

    bool clipsContent() const override { return true; }
    bool clipContains(engine::Vec2 world) const override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;

private:
    engine::SceneObject* contentObject() const;
    // How far the content may move from where it is now: [low, high] along the axis.
    void limits(float& low, float& high) const;

    float lastAt_ = 0;
};

} // namespace widgets
