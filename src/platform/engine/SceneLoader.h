#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneList.h"
#include "platform/engine/Signal.h"

namespace engine {

class Engine;
class Trackable;

// Loads the scenes of the build list: at once, or in the background one stage a frame while
// the current scene runs on, replacing it at the end of the frame after its last stage.
// Knows which scene is active and signals when one has loaded.
class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // The scenes of the build, by number.
    SceneList& buildList() { return scenes_; }
    // Builds one stage a frame while the current scene runs on.
    std::shared_ptr<SceneLoad> loadAsync(int index);
    // Like loadAsync, but unloads everything, survivors too, and runs `betweenScenes` in
    // between: the app as at its first start (a log-out).
    std::shared_ptr<SceneLoad> restartAt(int index, std::function<void()> betweenScenes);
    // Loads at once, outside the frame loop (start-up, tests).
    bool loadNow(int index);

    int activeIndex() const { return active_; }
    std::string activeName() const;
    bool isLoading() const { return pending_ != nullptr; }
    // Counts scene loads, so a scene loaded again is told apart from its earlier copy.
    uint64_t activeSerial() const { return activeSerial_; }
    // False while the active scene is being built and its objects created, until the
    // connections of `loaded` run.
    bool isActiveLoaded() const { return activeLoaded_; }
    // After each scene load, with its index.
    Signal<int> loaded{"scene loaded"};

private:
    friend class Engine;
    // The frame's last step: builds the pending load's next stage, or completes it.
    void continuePending();
    // The app closes: a load under way is dropped.
    void cancelPending() { pending_.reset(); }

    void buildHeldStage(SceneLoad& load, const SceneList::Builder& stage);
    void dropHeldStages(SceneLoad& load);
    void unload(bool survivorsToo, const SceneLoad* keep);
    void replace(int index);
    void announceLoaded(int index);

    Engine& engine_;
    SceneList scenes_;
    std::shared_ptr<SceneLoad> pending_;
    int active_ = -1;
    uint64_t activeSerial_ = 0;
    bool activeLoaded_ = true;
};

} // namespace engine
