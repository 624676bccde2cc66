#pragma once

namespace engine {
class Transform;
}

// Small helpers the set-up steps of the ad and shell objects share.
class Orv_KuoZhan {
public:
    // World origin, no rotation, unit local scale, in that order; returns the same transform.
    static engine::Transform& Zero(engine::Transform& transform);
};
