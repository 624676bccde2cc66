#include "platform/widgets/WidgetLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/widgets/Grid.h"

namespace widgets {
namespace {

// Dragged items sort above every depth a widget can have.
constexpr int64_t kLiftedKey = int64_t{1} << 40;

} // namespace

WidgetLayer* WidgetLayer::find(const engine::Engine& engine) { return engine.locals().find<WidgetLayer>(); }

WidgetLayer& WidgetLayer::acquire(engine::Engine& engine) {
    WidgetLayer* layer = find(engine);
    if (!layer) {
        layer = &engine.locals().get<WidgetLayer>(engine);
        engine.drawing().addSource(*layer);
    }
    ++layer->users_;
    return *layer;
}

void WidgetLayer::release(engine::Engine& engine) {
    WidgetLayer* layer = find(engine);
    if (!layer || --layer->users_ > 0) return;
    engine.drawing().removeSource(*layer);
    engine.locals().erase<WidgetLayer>();
}

int WidgetLayer::drawLayer() const { return std::numeric_limits<int>::min(); }

void WidgetLayer::requestLayout(Grid& grid) {
    if (std::find(layouts_.begin(), layouts_.end(), &grid) == layouts_.end()) layouts_.emplace_back(grid);
}

void WidgetLayer::cancelLayout(const Grid& grid) {
    std::erase_if(layouts_, [&](const auto& g) { return !g || g.get() == &grid; });
}

void WidgetLayer::lift(engine::SceneObject& object) {
    if (std::find(lifted_.begin(), lifted_.end(), &object) == lifted_.end()) lifted_.emplace_back(object);
}

void WidgetLayer::unlift(const engine::SceneObject& object) {
    std::erase_if(lifted_, [&](const auto& o) { return !o || o.get() == &object; });
}

bool WidgetLayer::isLifted(const engine::SceneObject& object) const {
    for (const auto& o : lifted_)
        if (o.get() == &object) return true;
    return false;
}

void WidgetLayer::layOut() {
    for (const auto& grid : layouts_)
        if (Grid* g = grid.get(); g && g->isActiveAndEnabled()) g->reposition();
}

void WidgetLayer::appendDraw(render::DrawList& list) {
    layOut();

    entries_.clear();
    for (const auto& root : engine_.roots()) collect(*root, Placement{});
    // Depths and the hierarchy rarely change between frames: sorting is kept for the frames
    // where they do.
    if (!sameShapeAsLastFrame()) {
        program_.clear();
        order_.clear();
        plan(0, static_cast<uint32_t>(entries_.size()));
        plannedShape_.clear();
        for (const Entry& e : entries_) plannedShape_.emplace_back(e.key, e.end);
    }
    for (const uint32_t index : program_) {
        if (index == kPopClip) {
            list.popClip();
            continue;
        }
        const Entry& e = entries_[index];
        e.widget->draw(list, e.frame);
        if (e.clips) list.pushClip(e.widget->boxIn(e.frame));
    }
}

bool WidgetLayer::sameShapeAsLastFrame() const {
    if (plannedShape_.size() != entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (plannedShape_[i].first != entries_[i].key || plannedShape_[i].second != entries_[i].end) return false;
    return true;
}

void WidgetLayer::collect(const engine::SceneObject& object, const Placement& parent) {
    // An object marked for destruction is gone for the player from the frame that marks it.
    if (!object.activeSelf() || object.isDestroyPending()) return;
    const engine::Transform& t = object.transform();
    const engine::Vec3 p = t.localPosition();
    const engine::Vec3 s = t.localScale();
    const float r = t.localRotation();
    // world = parent * (rotate * scale), the same mapping Transform::transformPoint makes.
    Placement here{parent.a * s.x,
                   parent.b * s.y,
                   parent.c * s.x,
                   parent.d * s.y,
                   parent.a * p.x + parent.b * p.y + parent.tx,
                   parent.c * p.x + parent.d * p.y + parent.ty,
                   parent.rotation + r,
                   {parent.scale.x * s.x, parent.scale.y * s.y},
                   parent.alpha,
                   parent.lifted || (!lifted_.empty() && isLifted(object))};
    if (r != 0) {
        const float radians = r * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const float la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
        here.a = parent.a * la + parent.b * lc;
        here.b = parent.a * lb + parent.b * ld;
        here.c = parent.c * la + parent.d * lc;
        here.d = parent.c * lb + parent.d * ld;
    }

    bool alphaTaken = false;
    std::size_t clipEntry = std::numeric_limits<std::size_t>::max();
    for (const auto& c : object.components()) {
        if (c->toolkitMark() != Widget::kToolkitMark) continue;
        const auto* w = static_cast<const Widget*>(c.get());
        if (!w->inLayer()) continue;
        const bool clips = w->clipsContent();
        if (clips) clipEntry = entries_.size();
        entries_.push_back({w, {{here.tx, here.ty}, here.scale, here.rotation, parent.alpha},
                            w->depth() + (here.lifted ? kLiftedKey : 0), 0, clips});
        if (!alphaTaken) {
            here.alpha *= w->alpha();   // what the children see
            alphaTaken = true;
        }
    }
    for (const auto& child : object.children()) collect(*child, here);
    if (clipEntry != std::numeric_limits<std::size_t>::max())
        entries_[clipEntry].end = static_cast<uint32_t>(entries_.size());
}

void WidgetLayer::plan(uint32_t begin, uint32_t end) {
    // This group's own members sit at the tail of order_; a scroll view's content is one block.
    const std::size_t first = order_.size();
    for (uint32_t i = begin; i < end; i = entries_[i].clips ? entries_[i].end : i + 1)
        order_.emplace_back(entries_[i].key, i);
    const auto from = order_.begin() + static_cast<std::ptrdiff_t>(first);
    if (!std::is_sorted(from, order_.end())) std::sort(from, order_.end());
    const std::size_t last = order_.size();
    for (std::size_t k = first; k < last; ++k) {
        const uint32_t index = order_[k].second;
        program_.push_back(index);
        const Entry& e = entries_[index];
        if (!e.clips) continue;
        plan(index + 1, e.end);
        program_.push_back(kPopClip);
    }
    order_.resize(first);
}

} // namespace widgets
