#include "ObjectDump.h"

#include "platform/engine/SceneObject.h"

namespace app {

nlohmann::json dumpObject(const engine::SceneObject& object) {
    nlohmann::json node;
    node["name"] = object.name();
    node["path"] = object.path();
    node["active"] = object.activeInHierarchy();
    node["tag"] = object.tag();
    const engine::Vec3 position = object.transform().position();
    node["pos"] = {position.x, position.y};
    nlohmann::json components = nlohmann::json::object();
    for (const auto& component : object.components()) {
        nlohmann::json fields = nlohmann::json::object();
        component->dumpFields(fields);
        components[component->className()] = std::move(fields);
    }
    node["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : object.children()) children.push_back(dumpObject(*child));
    node["children"] = std::move(children);
    return node;
}

} // namespace app
