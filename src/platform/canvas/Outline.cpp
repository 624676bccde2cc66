#include "platform/canvas/Outline.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/DumpValues.h"

namespace canvas {

void Outline::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["color"] = dumpColor(color);
    fields["distance"] = dumpVec(distance);
}

} // namespace canvas
