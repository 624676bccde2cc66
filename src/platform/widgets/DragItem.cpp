#include "platform/widgets/DragItem.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLayer.h"

namespace widgets {

void DragItem::onPointerDown(const engine::PointerEvent& e) {
    pressed_ = true;
    pressScreen_ = e.screen;
    grab_ = transform().position().xy() - e.world;
}

void DragItem::onPointerMove(const engine::PointerEvent& e) {
    if (!pressed_) return;
    if (!dragging_) {
        // Within the click distance a press stays a tap; past it, it is a drag and never a tap.
        if ((e.screen - pressScreen_).length() <= engine::PointerRouter::kClickSlop) return;
        dragging_ = true;
        WidgetLayer::acquire(engine()).lift(object());
        homeParent_ = object().parent();
        if (engine::SceneObject* p = dragParent.get()) object().setParent(p, true);
        engine::guarded(*this, "onDragStart", [&] { onDragStart(); });
    }
    if (dragging_) follow(e);
}

void DragItem::onPointerUp(const engine::PointerEvent& e) {
    pressed_ = false;
    if (!dragging_) return;
    follow(e);
    engine::HitTarget* hit = engine().pointers().topmostAt(e.world, &object());
    engine::SceneObject* surface = hit ? &hit->hitObject() : nullptr;
    drop();
    engine::guarded(*this, "onDragRelease", [&] { onDragRelease(surface); });
    engine::guarded(*this, "onDragEnd", [&] { onDragEnd(); });
}

void DragItem::onDisable() {
    // Hidden mid-drag: the drag is over without a release.
    pressed_ = false;
    if (dragging_) drop();
}

void DragItem::onDragStart() {}

void DragItem::onDragRelease(engine::SceneObject*) {
    engine::SceneObject* home = homeParent_.get();
    if (dragParent && home && object().parent() == dragParent.get()) object().setParent(home, true);
}

void DragItem::follow(const engine::PointerEvent& e) {
    const engine::Vec3 p = transform().position();
    transform().setPosition({e.world.x + grab_.x, e.world.y + grab_.y, p.z});
}

void DragItem::drop() {
    dragging_ = false;
    if (WidgetLayer* layer = WidgetLayer::find(engine())) layer->unlift(object());
    WidgetLayer::release(engine());
}

} // namespace widgets
