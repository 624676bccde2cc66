#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The build list: authored scenes by number (0 the start scene, 1 the game scene).
class SceneList {
public:
    using Builder = std::function<void(Engine&)>;
    struct Entry {
        int index;
        std::string name;
        Builder build;
    };

    void add(int index, std::string name, Builder build) {
        for (auto& e : entries_)
            if (e.index == index) {
                e = {index, std::move(name), std::move(build)};
                return;
            }
        entries_.push_back({index, std::move(name), std::move(build)});
    }
    const Entry* find(int index) const {
        for (const auto& e : entries_)
            if (e.index == index) return &e;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// An asynchronous scene load: progress rises over a few frames, then the scene replaces the
// current one at the end of a frame and isDone turns true.
struct SceneLoad {
    int index = -1;
    float progress = 0;
    bool isDone = false;
    int framesLeft = 0;
};

} // namespace engine
