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

// One layer per engine. Tests and tools run engines one after another, rarely side by side.
std::vector<std::unique_ptr<WidgetLayer>>& layers() {
    static std::vector<std::unique_ptr<WidgetLayer>> all;
    return all;
}

// Dragged items sort above every depth a widget can have.
constexpr int64_t kLiftedKey = int64_t{1} << 40;

} // namespace

WidgetLayer* WidgetLayer::find(const engine::Engine& engine) {
    for (auto& layer : layers())
        if (&layer->engine_ == &engine) return layer.get();
    return nullptr;
}

WidgetLayer& WidgetLayer::acquire(engine::Engine& engine) {
    WidgetLayer* layer = find(engine);
    if (!layer) {
        layers().push_back(std::make_unique<WidgetLayer>(engine));
        layer = layers().back().get();
        engine.addDrawSource(*layer);
    }
    ++layer->users_;
    return *layer;
}

void WidgetLayer::release(engine::Engine& engine) {
    WidgetLayer* layer = find(engine);
    if (!layer || --layer->users_ > 0) return;
    engine.removeDrawSource(*layer);
    std::erase_if(layers(), [layer](const auto& l) { return l.get() == layer; });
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

void WidgetLayer::appendDraw(render::DrawList& list) {
    for (const auto& grid : layouts_)
        if (Grid* g = grid.get(); g && g->isActiveAndEnabled()) g->reposition();

    entries_.clear();
    for (const auto& root : engine_.roots()) collect(*root, Affine{}, 0, {1, 1}, 1, false);
    order_.clear();
    emit(list, 0, static_cast<uint32_t>(entries_.size()));
}

void WidgetLayer::collect(const engine::SceneObject& object, const Affine& parent, float rotation,
                          engine::Vec2 scale, float alpha, bool lifted) {
    if (!object.activeSelf()) return;
    const engine::Transform& t = object.transform();
    const engine::Vec3 p = t.localPosition();
    const engine::Vec3 s = t.localScale();
    const float r = t.localRotation();
    float cs = 1, sn = 0;
    if (r != 0) {
        const float radians = r * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(radians);
        sn = std::sin(radians);
    }
    // world = parent * (rotate * scale), the same mapping Transform::transformPoint makes.
    const float la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
    const Affine world{parent.a * la + parent.b * lc, parent.a * lb + parent.b * ld,
                       parent.c * la + parent.d * lc, parent.c * lb + parent.d * ld,
                       parent.a * p.x + parent.b * p.y + parent.tx, parent.c * p.x + parent.d * p.y + parent.ty};
    rotation += r;
    scale = {scale.x * s.x, scale.y * s.y};
    lifted = lifted || (!lifted_.empty() && isLifted(object));

    float below = alpha;
    bool alphaTaken = false;
    std::size_t clipEntry = std::numeric_limits<std::size_t>::max();
    for (const auto& c : object.components()) {
        if (c->toolkitMark() != Widget::kToolkitMark) continue;
        const auto* w = static_cast<const Widget*>(c.get());
        if (!w->inLayer()) continue;
        const bool clips = w->clipsContent();
        if (clips) clipEntry = entries_.size();
        entries_.push_back({w, {{world.tx, world.ty}, scale, rotation, alpha},
                            w->depth() + (lifted ? kLiftedKey : 0), 0, clips});
        if (!alphaTaken) {
            below *= w->alpha();
            alphaTaken = true;
        }
    }
    for (const auto& child : object.children()) collect(*child, world, rotation, scale, below, lifted);
    if (clipEntry != std::numeric_limits<std::size_t>::max())
        entries_[clipEntry].end = static_cast<uint32_t>(entries_.size());
}

void WidgetLayer::emit(render::DrawList& list, uint32_t begin, uint32_t end) {
    // This group's own members sit at the tail of order_; a scroll view's content is one block.
    const std::size_t first = order_.size();
    for (uint32_t i = begin; i < end; i = entries_[i].clips ? entries_[i].end : i + 1)
        order_.emplace_back(entries_[i].key, i);
    // Depths rarely change between frames: most frames the order is already right.
    const auto from = order_.begin() + static_cast<std::ptrdiff_t>(first);
    if (!std::is_sorted(from, order_.end())) std::sort(from, order_.end());
    const std::size_t last = order_.size();
    for (std::size_t k = first; k < last; ++k) {
        const uint32_t index = order_[k].second;
        const Entry& e = entries_[index];
        e.widget->draw(list, e.frame);
        if (!e.clips) continue;
        list.pushClip(e.widget->boxIn(e.frame));
        emit(list, index + 1, e.end);
        list.popClip();
    }
    order_.resize(first);
}

} // namespace widgets
