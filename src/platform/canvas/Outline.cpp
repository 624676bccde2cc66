#include "platform/canvas/Outline.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/ColorJson.h"

namespace canvas {

void Outline::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["color"] = colorJson(color);
    fields["distance"] = {distance.x, distance.y};
}

} // namespace canvas
