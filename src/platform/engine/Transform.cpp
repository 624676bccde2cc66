#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

} // namespace

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    p = rotateZ(p, localEuler_.z) + localPosition_;
    const Transform* up = parent();
    return up ? up->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* up = parent();
    Vec3 p = up ? up->inverseTransformPoint(world) : world;
    p = rotateZ(p - localPosition_, -localEuler_.z);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->inverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const Transform* up = parent();
    return localEuler_.z + (up ? up->rotation() : 0.0f);
}

void Transform::setRotation(float worldDegrees) {
    const Transform* up = parent();
    localEuler_.z = worldDegrees - (up ? up->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    if (!up) return localScale_;
    const Vec3 s = up->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

void Transform::reset() {
    localPosition_ = Vec3::zero();
    localEuler_ = Vec3::zero();
    localScale_ = Vec3::one();
}

} // namespace engine
