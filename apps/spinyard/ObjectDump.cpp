#include "ObjectDump.h"

#include "ObjectPosition.h"
#include "platform/engine/SceneObject.h"

namespace app {

nlohmann::ordered_json dumpObject(const engine::SceneObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name();
    node["path"] = object.path();
    node["active"] = object.activeInHierarchy();
    node["tag"] = object.tag();
    const engine::Vec2 position = designPositionOf(object);
    node["pos"] = {position.x, position.y};
    nlohmann::ordered_json components = nlohmann::ordered_json::object();
    for (const auto& component : object.components()) {
        nlohmann::json fields = nlohmann::json::object();
        component->dumpFields(fields);
        components[component->className()] = nlohmann::ordered_json(fields);
    }
    node["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : object.children()) children.push_back(dumpObject(*child));
    node["children"] = std::move(children);
    return node;
}

} // namespace app
