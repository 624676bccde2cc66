#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SceneObject;

// Object templates by name: a builder fills a fresh root object with children and components.
class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;
    void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    const Builder* find(std::string_view name) const {
        auto it = builders_.find(std::string(name));
        return it == builders_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Builder> builders_;
};

} // namespace engine
