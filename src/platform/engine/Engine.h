#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"
#include "platform/engine/EngineLocals.h"
#include "platform/engine/HostMessageQueue.h"
#include "platform/engine/Input.h"
#include "platform/engine/MessageRouter.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/PointerTarget.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneList.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/TreeChanges.h"
#include "platform/engine/Viewport.h"

namespace settings {
class StoredSettings;
}
namespace host {
class HostActivity;
}
namespace analytics {
class UsageReportClient;
}

namespace engine {

// The running game: the object tree (activation, templates, destruction) and the frame
// loop with its fixed order. Everything else is a part of its own, reached one way each:
// scenes(), scheduler(), pointers(), messages(), viewport(), drawing(), and the services.
//
// Each frame:
//   1. queued host messages and input events are delivered;
//   2. pending onStart calls;
//   3. onFrame of every enabled component on an active object, depth-first, roots in creation order;
//   4. sequences waiting for the next frame or for seconds resume; due delayed calls run;
//   5. the draw list is built;
//   6. sequences waiting for the end of the frame resume;
//   7. objects marked for destruction are destroyed; a pending scene load completes.
// Step 3 keeps its list of components between frames and walks the tree again only after
// a change noted in TreeChanges (a start, sibling move, show, hide, enable, disable, attach
// or free); components whose class keeps Component's empty onFrame are left out of it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects ---
    SceneObject& createRoot(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // First active object of that name, depth-first over roots; "A/B" is a path from a root.
    SceneObject* findObject(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    // A root named so, or failing that the first active object of that name (the script runner's PATH head).
    SceneObject* findRootOrObject(std::string_view name) const;
    int64_t liveObjectCount() const;

    // Marks an object (its root) to survive scene changes.
    void keepAcrossScenes(SceneObject& object);
    // Destroys at the end of this frame, or after `delaySeconds` of game time.
    void destroy(SceneObject& object, float delaySeconds = 0);
    void destroy(Component& component);

    // A copy of the template named `name`, named after it, under `parent` (nullptr: a root).
    // Under an active parent it is created and enabled before this returns.
    SceneObject* instantiate(std::string_view name, SceneObject* parent);

    // While building (a scene, a template), objects are not created until the build ends.
    class Construction {
    public:
        explicit Construction(Engine& engine);
        ~Construction();
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;

    private:
        Engine& engine_;
    };

    // --- the frame ---
    void frame(float realSeconds);
    // While the app is paused (in the background) frames run nothing until it is resumed.
    // What the owners save as they hear of it is stored as one batch.
    void setAppPaused(bool paused);
    bool appPaused() const { return appPaused_; }
    // Closes the app as a user would: every component disabled, then destroyed (owners save,
    // as one batch).
    void shutdown();
    bool isShutDown() const { return shutDown_; }

    // --- parts ---
    SceneLoader& scenes() { return sceneLoader_; }
    const SceneLoader& scenes() const { return sceneLoader_; }
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }
    PointerRouter& pointers() { return pointer_; }
    const PointerRouter& pointers() const { return pointer_; }
    MessageRouter& messages() { return messages_; }
    const Viewport& viewport() const { return viewport_; }
    Drawing& drawing() { return drawing_; }
    const Drawing& drawing() const { return drawing_; }
    Templates& templates() { return templates_; }
    Assets& assets() { return assets_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    // State the layers above keep per engine (see EngineLocals).
    EngineLocals& locals() { return locals_; }
    const EngineLocals& locals() const { return locals_; }
    // Every change the frame's component list depends on (see TreeChanges).
    const TreeChanges& treeChanges() const { return treeChanges_; }

    // --- services the app attaches ---
    // The player's store; until one is attached, a memory store of the engine's own, so
    // nothing that saves can fail for want of one.
    settings::StoredSettings& settings() const;
    void setSettings(settings::StoredSettings* store) { settings_ = store; }
    // The host activity, obtained afresh at each call; nullptr when there is none.
    host::HostActivity* host() const { return hostProvider_ ? hostProvider_() : nullptr; }
    void setHostProvider(std::function<host::HostActivity*()> provider) { hostProvider_ = std::move(provider); }
    // Where usage reports go; nullptr (the default) drops them.
    analytics::UsageReportClient* usageReports() const { return usageReports_; }
    void setUsageReports(analytics::UsageReportClient* client) { usageReports_ = client; }

private:
    friend class Component;
    friend class SceneObject;
    friend class SceneLoader;

    // Brings a subtree's components in line with its active state (create, enable, disable),
    // after the object was shown, hidden, made or moved.
    void syncActivation(SceneObject& object);
    // The same for one component, after it was added, enabled or disabled.
    void syncComponent(Component& component);

    void runPendingStarts();
    void runFrameCallbacks();
    void collectFrameComponents(SceneObject& object);
    void destroyPending();
    // shutdown() without the batch.
    void unloadEverything();
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    void callOnDestroy(SceneObject& object);
    void endConstruction();
    void syncAfterConstruction(SceneObject& object);
    void syncSubtree(SceneObject& object);
    void syncSubtree(SceneObject& object, bool active);
    // Whether an object is active in the hierarchy, known at the start of a sync and read again
    // only once a callback may have shown, hidden, moved or destroyed something.
    class ActiveNow {
    public:
        ActiveNow(const Engine& engine, const SceneObject& object, bool active)
            : engine_(engine), object_(object), readAt_(engine.activationEpoch_), active_(active) {}
        bool operator()() const;

    private:
        const Engine& engine_;
        const SceneObject& object_;
        mutable uint64_t readAt_;
        mutable bool active_;
    };
    void createIfActive(Component& component, const ActiveNow& activeNow);
    void matchEnabled(Component& component, const ActiveNow& activeNow);
    static bool effectivelyActive(const SceneObject& object);
    static bool takesFrames(const SceneObject& object);

    // The lives Refs read; first, so it outlasts every object.
    LifeTable lives_;
    // Before the objects, so it is destroyed after them: components leaving at shutdown still reach it.
    EngineLocals locals_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    Templates templates_;
    Assets assets_;
    Time time_;
    Random random_;
    Clock clock_;
    Input input_;
    Scheduler scheduler_{*this};
    PointerRouter pointer_{*this};
    MessageRouter messages_{*this};
    SceneLoader sceneLoader_{*this};
    Viewport viewport_;
    Drawing drawing_;
    settings::StoredSettings* settings_ = nullptr;
    mutable std::unique_ptr<settings::StoredSettings> ownSettings_;
    std::function<host::HostActivity*()> hostProvider_;
    analytics::UsageReportClient* usageReports_ = nullptr;

    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Component*> frameComponents_;
    TreeChanges treeChanges_;
    uint64_t frameListBuiltAt_ = ~uint64_t{0};   // the tree's version the frame list was walked at
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;

    int constructionDepth_ = 0;
    // Moves whenever an object may have been shown, hidden, moved or begun to be destroyed.
    uint64_t activationEpoch_ = 0;
    std::vector<Ref<SceneObject>> constructed_;
    bool appPaused_ = false;
    double pausedRealTime_ = 0;   // real seconds spent paused, for the wall clock alone
    bool shutDown_ = false;
};

} // namespace engine
