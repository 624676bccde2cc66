#pragma once

namespace physics {

class Collider2D;

// A component beside a RigidBody2D that hears when the body starts touching a collider.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void onContact(Collider2D& other) = 0;
};

} // namespace physics
