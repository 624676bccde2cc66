#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/engine/Engine.h"

namespace canvas {
namespace {

// Counts the engine's canvas registrations, so ties in sorting order go to the later one.
struct CanvasRegistrations {
    int64_t count = 0;
};

// What one object holds for the canvas, read in one pass over its components.
struct Held {
    static constexpr int kGraphics = 2;   // an object rarely has more than one
    Canvas* canvas = nullptr;
    const Rect* rect = nullptr;
    const Outline* outline = nullptr;   // an enabled one
    std::array<const Graphic*, kGraphics> graphics{};
    int graphicCount = 0;   // may pass kGraphics: the rest are not held
};

Held heldBy(const engine::SceneObject& object) {
    Held held;
    for (const auto& component : object.components()) {
        Element* element = Element::of(*component);
        if (!element || element->isDestroyed()) continue;
        switch (element->elementKind()) {
        case Element::Kind::Canvas:
            if (!held.canvas) held.canvas = static_cast<Canvas*>(element);
            break;
        case Element::Kind::Rect:
            if (!held.rect) held.rect = static_cast<const Rect*>(element);
            break;
        case Element::Kind::Outline:
            if (!held.outline && element->isActiveAndEnabled()) held.outline = static_cast<const Outline*>(element);
            break;
        case Element::Kind::Graphic:
            if (held.graphicCount < Held::kGraphics) held.graphics[held.graphicCount] = static_cast<const Graphic*>(element);
            ++held.graphicCount;
            break;
        }
    }
    return held;
}

void drawGraphics(const engine::SceneObject& object, const Held& held, const Layout& layout, render::DrawList& list) {
    if (held.graphicCount <= Held::kGraphics) {
        for (int i = 0; i < held.graphicCount; ++i)
            if (held.graphics[i]->isActiveAndEnabled()) held.graphics[i]->draw(list, layout, held.outline);
        return;
    }
    for (const auto& component : object.components())
        if (const Element* element = Element::of(*component);
            element && element->elementKind() == Element::Kind::Graphic && element->isActiveAndEnabled())
            static_cast<const Graphic*>(element)->draw(list, layout, held.outline);
}


// Counts objects in hierarchy order from `from` until `target`; true once it is reached.
bool countUntil(const engine::SceneObject& from, const engine::SceneObject& target, int64_t& index) {
    if (&from == &target) return true;
    for (const auto& child : from.children()) {
        ++index;
        if (countUntil(*child, target, index)) return true;
    }
    return false;
}

// Puts the object's transform at its rectangle's centre, so world positions (and the script
// runner's taps) find canvas objects where they are drawn.
void placeTransform(engine::SceneObject& object, const Layout& layout) {
    const render::Box box = layout.box();
    engine::Transform& t = object.transform();
    const engine::Vec3 now = t.position();
    if (now.x != box.x || now.y != box.y) t.setPosition({box.x, box.y, now.z});
}

// What placing `object` by `rect` inside `parent` reads.
PlacementCache::Inputs placementInputs(const engine::SceneObject& object, const Rect& rect, const Layout& parent) {
    const engine::Transform& t = object.transform();
    PlacementCache::Inputs inputs;
    inputs.parentObject = object.parent();
    inputs.parentLayout = parent;
    inputs.anchorMin = rect.anchorMin;
    inputs.anchorMax = rect.anchorMax;
    inputs.pivot = rect.pivot;
    inputs.sizeDelta = rect.sizeDelta;
    inputs.anchoredPosition = rect.anchoredPosition;
    inputs.localPosition = t.localPosition();
    inputs.localEuler = t.localEulerAngles();
    inputs.localScale = t.localScale();
    return inputs;
}

} // namespace

Canvas::~Canvas() {
    // The engine outlives every object it owns, so it can always be told.
    if (isAttached()) engine().drawing().removeSource(*this);
}

void Canvas::setSortingOrder(int order) {
    order = std::clamp(order, kMinSortingOrder, kMaxSortingOrder);
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (!registered_) return;
    // Joins its new layer on top, as if enabled now, so drawing and the pointer agree on ties.
    engine().drawing().removeSource(*this);
    addToEngine();
}

void Canvas::addToEngine() {
    enableRank_ = ++engine().locals().get<CanvasRegistrations>().count;
    engine().drawing().addSource(*this);
    registered_ = true;
}

float Canvas::scaleFactor() const {
    const Scaler* scaler = object().getMarkedComponent<Scaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Layout Canvas::rootLayout() const {
    const float s = scaleFactor();
    const engine::Viewport& space = engine().viewport();
    const engine::Vec2 half{space.width() / s / 2, space.height() / s / 2};
    Layout root;
    root.scale = {s, s};
    root.min = {-half.x, -half.y};
    root.max = half;
    return root;
}

Canvas* Canvas::of(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = heldBy(*o).canvas) return c;
    return nullptr;
}

std::optional<Layout> Canvas::layoutOf(const engine::SceneObject& object, const Canvas** canvas) {
    const Held held = heldBy(object);
    if (held.canvas) {
        if (canvas) *canvas = held.canvas;
        return held.canvas->rootLayout();
    }
    if (!object.parent()) return std::nullopt;
    std::optional<Layout> parent = layoutOf(*object.parent(), canvas);
    if (!parent) return std::nullopt;
    if (held.rect) return held.rect->place(*parent);
    return parent;
}

int64_t Canvas::hitOrderOf(const engine::SceneObject& object) {
    const Canvas* c = of(object);
    if (!c) return 0;
    int64_t index = 0;
    countUntil(c->object(), object, index);
    constexpr int64_t objectMask = (int64_t{1} << kObjectBits) - 1;
    constexpr int64_t rankMask = (int64_t{1} << kEnableRankBits) - 1;
    return kHitOrderBase + (int64_t{c->sortingOrder_ - kMinSortingOrder} << kSortingOrderShift) +
           ((c->enableRank_ & rankMask) << kObjectBits) + std::min(index, objectMask);
}

void Canvas::onEnable() { addToEngine(); }

void Canvas::onDisable() {
    engine().drawing().removeSource(*this);
    registered_ = false;
}

void Canvas::appendDraw(render::DrawList& list) { walk(&list); }

void Canvas::layOut() { walk(nullptr); }

void Canvas::walk(render::DrawList* list) {
    ++pass_;
    const bool placedAsBefore = ancestorsUnchanged();
    drawObject(object(), rootLayout(), placedAsBefore, list);
}

// Compares the transforms above the canvas object with the last pass's, and keeps them.
bool Canvas::ancestorsUnchanged() {
    std::size_t depth = 0;
    bool unchanged = true;
    for (const engine::SceneObject* up = object().parent(); up; up = up->parent(), ++depth) {
        const engine::Transform& t = up->transform();
        const AncestorTransform now{up, t.localPosition(), t.localEulerAngles(), t.localScale()};
        if (depth == ancestors_.size()) {
            ancestors_.push_back(now);
            unchanged = false;
            continue;
        }
        AncestorTransform& seen = ancestors_[depth];
        if (seen.object != now.object || !(seen.localPosition == now.localPosition) || !(seen.localEuler == now.localEuler) ||
            !(seen.localScale == now.localScale)) {
            seen = now;
            unchanged = false;
        }
    }
    if (depth != ancestors_.size()) {
        ancestors_.resize(depth);
        unchanged = false;
    }
    return unchanged;
}

// `parent` is the parent's layout, or for the canvas object its own; `parentUnchanged` says
// that the parent's layout and world placement are those of the last pass. Without a list the
// rectangles are only placed.
void Canvas::drawObject(engine::SceneObject& object, const Layout& parent, bool parentUnchanged,
                        render::DrawList* list) const {
    // An object marked for destruction is gone for the player from the frame that marks it.
    if (object.isDestroyPending()) return;
    const Held held = heldBy(object);
    if (held.canvas && held.canvas != this) return;   // a canvas of its own draws it
    Layout layout = parent;
    bool unchanged = false;   // an object without a Rect is not followed: its children place afresh
    if (const Rect* rect = held.rect) {
        PlacementCache::Inputs inputs = placementInputs(object, *rect, parent);
        PlacementCache& cache = rect->placementCache();
        if (parentUnchanged && cache.holds(*this, pass_, inputs)) {
            // The same values give the same layout, and the transform is still where it was left.
            layout = cache.layout();
            cache.renew(pass_);
            unchanged = true;
        } else {
            if (!held.canvas) layout = rect->place(parent);
            placeTransform(object, layout);
            inputs.localPosition = object.transform().localPosition();
            cache.keep(*this, pass_, inputs, layout);
        }
    }
    if (list) drawGraphics(object, held, layout, *list);
    for (const auto& child : object.children())
        if (child->activeSelf()) drawObject(*child, layout, unchanged, list);
}

void Canvas::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["sortingOrder"] = sortingOrder_;
}

} // namespace canvas
