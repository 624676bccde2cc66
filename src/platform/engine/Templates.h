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
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

private:
    // Found by a view of the name: a copy made in play makes no string to look its template up.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Builder, NameHash, std::equal_to<>> builders_;
};

} // namespace engine
