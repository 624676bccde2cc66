#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {

class Engine;
class SceneObject;

// The build list: authored scenes by number (0 the start scene, 1 the game scene). A scene
// is built by one or more stages; a load in the background builds one stage a frame, so
// its progress follows the work done.
class SceneList {
public:
    using Builder = std::function<void(Engine&)>;
    struct Entry {
        int index;
        std::string name;
        std::vector<Builder> stages;
    };

    void add(int index, std::string name, Builder build) {
        add(index, std::move(name), std::vector<Builder>{std::move(build)});
    }
    void add(int index, std::string name, std::vector<Builder> stages) {
        for (auto& e : entries_)
            if (e.index == index) {
                e = {index, std::move(name), std::move(stages)};
                return;
            }
        entries_.push_back({index, std::move(name), std::move(stages)});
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

// An asynchronous scene load. At the end of each frame one stage of the scene is built,
// held back (its roots inactive, nothing created) while the current scene runs on; progress
// is 0.9 times the share of stages built. At the end of the frame after the last stage the
// current scene goes, the new one is created in one go and isDone turns true (progress 1).
struct SceneLoad {
    int index = -1;
    float progress = 0;
    bool isDone = false;

    // Also unloads the objects marked to survive scene changes: a start from nothing.
    bool freshStart = false;
    // Runs once the old scene is gone (its owners have saved) and before the new one is created.
    std::function<void()> betweenScenes;

    struct HeldRoot {
        Ref<SceneObject> root;
        bool active;
    };
    std::size_t stagesBuilt = 0;
    std::vector<HeldRoot> held;
};

} // namespace engine
