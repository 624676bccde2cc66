#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace app {

// A subtree as the script runner shows it: name, path, active, tag, world position, each
// component's fields under its class name, and the children in sibling order.
nlohmann::ordered_json dumpObject(const engine::SceneObject& object);

} // namespace app
