#include "content/start/Turner.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace content {

void Turner::onFrame() {
    engine::Transform& t = transform();
    // Kept within one turn, so a scene left open for hours keeps its precision.
    t.setLocalRotation(std::fmod(t.localRotation() + degreesPerSecond * engine().time().deltaTime(), 360.0f));
}

void Turner::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["degreesPerSecond"] = degreesPerSecond;
    fields["angle"] = transform().localRotation();
}

} // namespace content
