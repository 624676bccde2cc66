#include "game/CubeItem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

void CubeItem::onEnable() {
    engine().destroy(object(), kLifeSeconds);
    CollideCount = 0;
}

void CubeItem::onContact(physics::Collider2D&) {
    if (CollideCount >= CollideNum)
        engine().destroy(object());
    else
        ++CollideCount;
}

void CubeItem::dumpFields(nlohmann::json& fields) const {
    fields["CollideCount"] = CollideCount;
    fields["CollideNum"] = CollideNum;
}
