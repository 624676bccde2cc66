#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/ContactListener.h"

// A falling cube of the template "Cube": it survives CollideNum contacts and goes at the
// next one, or 5 s after it was made, whichever comes first.
class CubeItem : public engine::Component, public physics::ContactListener {
public:
    int CollideCount = 0;
    int CollideNum = 2;

    static constexpr float kLifeSeconds = 5;

    void onContact(physics::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;
};
