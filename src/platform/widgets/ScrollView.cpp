#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"

namespace widgets {
namespace {

struct Extent {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

void measure(const engine::SceneObject& object, bool vertical, Extent& extent) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        auto* w = dynamic_cast<const Widget*>(c.get());
        if (!w || !w->enabled()) continue;
        const engine::Vec3 p = object.transform().position();
        const engine::Vec3 s = object.transform().lossyScale();
        const float centre = vertical ? p.y : p.x;
        const float half = vertical ? static_cast<float>(w->height()) * std::abs(s.y) / 2
                                    : static_cast<float>(w->width()) * std::abs(s.x) / 2;
        extent.low = std::min(extent.low, centre - half);
        extent.high = std::max(extent.high, centre + half);
    }
    for (const auto& child : object.children()) measure(*child, vertical, extent);
}

} // namespace

engine::SceneObject* ScrollView::contentObject() const {
    if (engine::SceneObject* o = content.get()) return o;
    return object().childCount() > 0 ? &object().childAt(0) : nullptr;
}

ScrollView* ScrollView::above(const engine::SceneObject& object) {
    for (engine::SceneObject* o = object.parent(); o; o = o->parent())
        if (auto* view = o->getComponent<ScrollView>(); view && view->isActiveAndEnabled()) return view;
    return nullptr;
}

void ScrollView::passPress(const engine::SceneObject& from, const engine::PointerEvent& e) {
    if (ScrollView* view = above(from)) view->onPointerDown(e);
}

void ScrollView::passMove(const engine::SceneObject& from, const engine::PointerEvent& e) {
    if (ScrollView* view = above(from)) view->onPointerMove(e);
}

bool ScrollView::clipContains(engine::Vec2 world) const {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 s = transform().lossyScale();
    return std::abs(world.x - p.x) <= static_cast<float>(width()) * std::abs(s.x) / 2 &&
           std::abs(world.y - p.y) <= static_cast<float>(height()) * std::abs(s.y) / 2;
}

void ScrollView::limits(float& low, float& high) const {
    low = high = 0;
    const engine::SceneObject* c = contentObject();
    if (!c) return;
    const bool vertical = movement == Movement::Vertical;
    Extent extent;
    measure(*c, vertical, extent);
    if (extent.low > extent.high) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 s = transform().lossyScale();
    const float centre = vertical ? p.y : p.x;
    const float half = vertical ? static_cast<float>(height()) * std::abs(s.y) / 2
                                : static_cast<float>(width()) * std::abs(s.x) / 2;
    const float windowLow = centre - half, windowHigh = centre + half;
    if (vertical) {
        // Up reveals the rows below; the top row never comes down past the window's top.
        low = windowHigh - extent.high;
        high = std::max(low, windowLow - extent.low);
    } else {
        // Left reveals what is to the right; the first column never moves right of the start.
        high = windowLow - extent.low;
        low = std::min(high, windowHigh - extent.high);
    }
}

void ScrollView::scrollBy(float delta) {
    engine::SceneObject* c = contentObject();
    if (!c) return;
    float low = 0, high = 0;
    limits(low, high);
    const float step = std::clamp(delta, low, high);
    engine::Vec3 world = c->transform().position();
    if (movement == Movement::Vertical)
        world.y += step;
    else
        world.x += step;
    c->transform().setPosition(world);
}

void ScrollView::onPointerDown(const engine::PointerEvent& e) {
    lastAt_ = movement == Movement::Vertical ? e.world.y : e.world.x;
}

void ScrollView::onPointerMove(const engine::PointerEvent& e) {
    const float at = movement == Movement::Vertical ? e.world.y : e.world.x;
    scrollBy(at - lastAt_);
    lastAt_ = at;
}

} // namespace widgets
