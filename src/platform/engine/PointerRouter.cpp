#include "platform/engine/PointerRouter.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/TreeChanges.h"

namespace engine {

void PointerRouter::addHitTarget(HitTarget& target) {
    if (std::find(hitTargets_.begin(), hitTargets_.end(), &target) == hitTargets_.end()) hitTargets_.push_back(&target);
}

void PointerRouter::removeHitTarget(HitTarget& target) { std::erase(hitTargets_, &target); }

HitTarget* PointerRouter::topmostAt(Vec2 world, const SceneObject* excluded) const {
    HitTarget* best = nullptr;
    for (HitTarget* t : hitTargets_) {
        const SceneObject& o = t->hitObject();
        if (!o.activeInHierarchy()) continue;
        if (excluded && o.isUnder(*excluded)) continue;
        if (!t->hits(world)) continue;
        if (!best || t->hitOrder() >= best->hitOrder()) best = t;
    }
    return best;
}

void PointerRouter::dispatch(SceneObject* target, const PointerEvent& event,
                             void (PointerHandler::*step)(const PointerEvent&)) {
    const TreeChanges& changes = engine_.treeChanges();
    const uint64_t frees = changes.count(TreeChanges::Kind::Free);
    for (SceneObject* o = target; o; o = o->parent()) {
        bool handled = false;
        // A handler that loads a scene at once may free this very object.
        for (std::size_t i = 0; changes.count(TreeChanges::Kind::Free) == frees && i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            auto* handler = dynamic_cast<PointerHandler*>(&c);
            if (!handler || !c.isActiveAndEnabled()) continue;
            handled = true;
            guarded(c, "pointer", [&] { (handler->*step)(event); });
        }
        if (handled) return;
    }
}

void PointerRouter::route(Input& input) {
    auto& events = input.pendingPointer();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerInput e = events[i];
        input.notePointer(e);
        const PointerEvent pe{e.screen, engine_.viewport().screenToWorld(e.screen)};
        switch (e.type) {
        case PointerInput::Type::Down: {
            HitTarget* hit = topmostAt(pe.world);
            pressed_ = hit ? &hit->hitObject() : nullptr;
            pressScreen_ = e.screen;
            pressMoved_ = false;
            if (SceneObject* o = pressed_.get()) dispatch(o, pe, &PointerHandler::onPointerDown);
            break;
        }
        case PointerInput::Type::Move:
            if (SceneObject* o = pressed_.get()) {
                if ((e.screen - pressScreen_).length() > kClickSlop) pressMoved_ = true;
                dispatch(o, pe, &PointerHandler::onPointerMove);
            }
            break;
        case PointerInput::Type::Up:
            if (SceneObject* o = pressed_.get()) {
                dispatch(o, pe, &PointerHandler::onPointerUp);
                HitTarget* hit = topmostAt(pe.world);
                if (!pressMoved_ && hit && &hit->hitObject() == pressed_.get())
                    dispatch(pressed_.get(), pe, &PointerHandler::onPointerClick);
            }
            pressed_.reset();
            break;
        }
    }
    events.clear();
}

} // namespace engine
