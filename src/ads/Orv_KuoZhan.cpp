#include "ads/Orv_KuoZhan.h"

#include "platform/engine/Transform.h"

engine::Transform& Orv_KuoZhan::Zero(engine::Transform& transform) {
    transform.setPosition({0, 0, 0});
    transform.setRotation(0);
    transform.setLocalEulerAngles({0, 0, 0});
    transform.setLocalScale({1, 1, 1});
    return transform;
}
