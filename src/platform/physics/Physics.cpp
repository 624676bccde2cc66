#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Collider2D.h"

namespace physics {
namespace {

template <class T>
void collectEnabled(engine::Engine& engine, std::vector<T*>& out) {
    out.clear();
    for (const auto& root : engine.roots()) root->getComponentsInChildren(out);
    std::erase_if(out, [](const T* c) { return !c->isActiveAndEnabled(); });
}

} // namespace

void Physics::camerasInUse(engine::Engine& engine, std::vector<Camera*>& out) { collectEnabled(engine, out); }

void Physics::activeColliders(engine::Engine& engine, std::vector<Collider2D*>& out) {
    collectEnabled(engine, out);
}

std::optional<RaycastHit> Physics::raycast(const Camera& camera, engine::Vec2 screen, float maxDistance) {
    static thread_local std::vector<Collider2D*> colliders;
    activeColliders(camera.engine(), colliders);
    const engine::Vec3 origin = camera.screenToWorld(screen);
    std::optional<RaycastHit> best;
    for (Collider2D* c : colliders) {
        const float z = c->transform().position().z;
        const float distance = z - origin.z;
        if (distance < 0 || distance > maxDistance) continue;
        if (!c->hits(origin.xy())) continue;
        const bool nearer = !best || distance < best->distance;
        const bool aboveAtSameDepth = best && distance == best->distance && c->hitOrder() >= best->collider->hitOrder();
        if (nearer || aboveAtSameDepth) best = RaycastHit{c, &c->object(), {origin.x, origin.y, z}, distance};
    }
    colliders.clear();
    return best;
}

} // namespace physics
