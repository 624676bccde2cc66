#pragma once
#include "platform/core/Vec.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived from the parent chain on demand. The game is 2D: rotation is about the z axis,
// in degrees counter-clockwise; x and y euler angles are kept for objects that tumble.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    float localRotation() const { return localEuler_.z; }
    void setLocalRotation(float degrees) { localEuler_.z = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;             // world position
    void setPosition(Vec3 world);
    float rotation() const;            // world rotation about z
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;           // world scale (no shear: scales multiply)

    // Maps a point from this transform's local space into world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Origin, no rotation, unit scale.
    void reset();

private:
    SceneObject& owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::one();
};

} // namespace engine
