#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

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

void ScrollView::passUp(const engine::SceneObject& from, const engine::PointerEvent& e) {
    if (ScrollView* view = above(from)) view->onPointerUp(e);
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

float ScrollView::pastEnd() const {
    float low = 0, high = 0;
    limits(low, high);
    if (low > 0) return low;
    if (high < 0) return high;
    return 0;
}

void ScrollView::moveContent(float delta) {
    engine::SceneObject* c = contentObject();
    if (!c || delta == 0) return;
    engine::Vec3 world = c->transform().position();
    if (movement == Movement::Vertical)
        world.y += delta;
    else
        world.x += delta;
    c->transform().setPosition(world);
}

void ScrollView::scrollBy(float delta) {
    float low = 0, high = 0;
    limits(low, high);
    moveContent(std::clamp(delta, low, high));
}

float ScrollView::along(const engine::PointerEvent& e) const {
    return movement == Movement::Vertical ? e.world.y : e.world.x;
}

double ScrollView::now() const { return engine().time().realTime(); }

void ScrollView::onPointerDown(const engine::PointerEvent& e) {
    lastAt_ = along(e);
    held_ = true;
    speed_ = 0;   // a touch catches a moving list
    easing_ = false;
    samples_[0] = {lastAt_, now(), engine().time().frameCount()};
    sampleCount_ = 1;
}

void ScrollView::onPointerMove(const engine::PointerEvent& e) {
    if (!held_) return;
    const float at = along(e);
    const float delta = at - lastAt_;
    lastAt_ = at;
    if (delta == 0) return;
    // The part of the move that lies past an end is followed only partly: the finger
    // distance that brings the content back to the end is longer by the same share.
    float low = 0, high = 0;
    limits(low, high);
    float step = 0;
    if (low > 0) {   // past the start side: moving by +low brings it back
        const float back = low / kPastEndFollow;
        step = delta <= back ? delta * kPastEndFollow : low + std::min(delta - back, high - low);
    } else if (high < 0) {
        const float back = high / kPastEndFollow;
        step = delta >= back ? delta * kPastEndFollow : high + std::max(delta - back, low - high);
    } else {
        const float inside = std::clamp(delta, low, high);
        step = inside + (delta - inside) * kPastEndFollow;
    }
    moveContent(step);
    // Kept newest last; the oldest drops out when full.
    if (sampleCount_ == kSamples) {
        std::move(samples_ + 1, samples_ + kSamples, samples_);
        --sampleCount_;
    }
    samples_[sampleCount_++] = {at, now(), engine().time().frameCount()};
}

void ScrollView::onPointerUp(const engine::PointerEvent&) {
    if (!held_) return;
    held_ = false;
    speed_ = 0;
    const double lifted = now();
    const Sample& latest = samples_[sampleCount_ - 1];
    const bool rested = lifted - latest.time > kRestBeforeLift &&
                        engine().time().frameCount() - latest.frame >= kRestFramesBeforeLift;
    if (sampleCount_ >= 2 && !rested) {
        // The finger's speed over its last tenth of a second or so.
        const Sample& last = samples_[sampleCount_ - 1];
        int first = sampleCount_ - 2;
        while (first > 0 && last.time - samples_[first - 1].time <= 0.1) --first;
        // A slow frame can bring several moves at once, all with its time: the speed is then
        // taken from the frame before them.
        while (first > 0 && samples_[first].time == last.time) --first;
        const double span = last.time - samples_[first].time;
        if (span > 0) speed_ = static_cast<float>((last.at - samples_[first].at) / span);
    }
    liftSpeed_ = speed_;
    easing_ = pastEnd() != 0;
}

void ScrollView::onFrame() {
    if (held_ || (speed_ == 0 && !easing_)) return;
    const float dt = engine().time().unscaledDeltaTime();
    if (dt <= 0) return;
    // Below this speed (design units a second) a fling has come to rest.
    constexpr float kRestSpeed = 20;
    // Moving on past an end, a fling stops about this quickly (seconds to 1/e).
    constexpr float kPastEndStop = 0.04f;
    if (speed_ != 0) {
        const float past = pastEnd();
        const bool outward = past != 0 && (past > 0) != (speed_ > 0);
        // Past an end it runs on as a finger would pull it there: only partly.
        moveContent(speed_ * dt * (outward ? kPastEndFollow : 1.0f));
        speed_ *= std::exp(-dt / (outward ? kPastEndStop : kFlingTimeConstant));
        if (std::abs(speed_) < kRestSpeed) speed_ = 0;
    }
    const float past = pastEnd();
    const bool stillOutward = speed_ != 0 && (past > 0) != (speed_ > 0);
    easing_ = past != 0;
    if (!easing_ || stillOutward) return;
    // Half a design unit from the end it settles on it.
    const float back = std::abs(past) < 0.5f ? past : past * (1 - std::exp(-dt / kEaseBackTimeConstant));
    moveContent(back);
    if (back == past) {
        easing_ = false;
        speed_ = 0;
    }
}

void ScrollView::dumpFields(nlohmann::json& fields) const {
    Widget::dumpFields(fields);
    fields["scrollSpeed"] = speed_;
    fields["liftSpeed"] = liftSpeed_;
    fields["pastEnd"] = pastEnd();
}

} // namespace widgets
