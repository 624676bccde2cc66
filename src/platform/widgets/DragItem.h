#pragma once
#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Ref.h"

namespace widgets {

// Something the player drags: once the pointer pressed on it has moved farther than a
// click may, the drag starts and the item follows the pointer (keeping where it was
// grabbed) and draws above the other widgets. On release it is told which object lies
// under the pointer, the item itself and everything below it excluded; nullptr when there
// is none. Then the drag ends.
//
// Derived items override the steps and call the base's own step where they want it.
class DragItem : public engine::Component, public engine::PointerHandler {
public:
    // While dragged the item moves under this object (its place on screen kept), and on
    // release it goes back to where it was unless a step has moved it elsewhere meanwhile.
    engine::Ref<engine::SceneObject> dragParent;

    bool isDragging() const { return dragging_; }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerMove(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

protected:
    void onCreate() override {}
    void onFrame() override {}
    void onDisable() override;

    virtual void onDragStart();
    virtual void onDragRelease(engine::SceneObject* surface);
    virtual void onDragEnd() {}

private:
    void follow(const engine::PointerEvent& e);
    void drop();

    bool pressed_ = false;
    bool dragging_ = false;
    engine::Vec2 pressScreen_;
    engine::Vec2 grab_;
    engine::Ref<engine::SceneObject> homeParent_;
};

} // namespace widgets
