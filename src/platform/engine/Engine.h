#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Log.h"
#include "platform/core/TextMetrics.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/DrawSource.h"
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
// loop with its fixed order. Scenes, sequences and delayed calls, the pointer and messages
// are parts of their own (SceneLoader, Scheduler, PointerRouter, MessageRouter), reached
// through the operations below.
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
    void findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    // A root named so, or failing that the first active object of that name (the script runner's PATH head).
    SceneObject* findRootOrObject(std::string_view name) const;
    template <class T>
    T* findComponent() const {
        for (const auto& root : roots_)
            if (T* c = root->getComponentInChildren<T>()) return c;
        return nullptr;
    }

    // Marks an object (its root) to survive scene changes.
    void keepAcrossScenes(SceneObject& object);
    // Destroys at the end of this frame, or after `delaySeconds` of game time.
    void destroy(SceneObject& object, float delaySeconds = 0);
    void destroy(Component& component);

    // --- templates and assets ---
    Templates& templates() { return templates_; }
    Assets& assets() { return assets_; }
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

    // --- scenes (see SceneLoader) ---
    SceneList& scenes() { return sceneLoader_.scenes(); }
    std::shared_ptr<SceneLoad> loadSceneAsync(int index) { return sceneLoader_.loadAsync(index); }
    // Loads like loadSceneAsync but unloads everything, survivors too, and runs
    // `betweenScenes` in between: the app as at its first start (a log-out).
    std::shared_ptr<SceneLoad> restartAtScene(int index, std::function<void()> betweenScenes) {
        return sceneLoader_.restartAt(index, std::move(betweenScenes));
    }
    // Loads at once, outside the frame loop (start-up, tests).
    bool loadSceneNow(int index) { return sceneLoader_.loadNow(index); }
    int activeSceneIndex() const { return sceneLoader_.activeIndex(); }
    std::string activeSceneName() const { return sceneLoader_.activeName(); }
    bool isLoadingScene() const { return sceneLoader_.isLoading(); }
    // Counts scene loads, so a scene loaded again is told apart from its earlier copy.
    uint64_t activeSceneSerial() const { return sceneLoader_.activeSerial(); }
    // False while the active scene is being built and its objects created, until the
    // scene-loaded listeners run.
    bool isActiveSceneLoaded() const { return sceneLoader_.isActiveLoaded(); }
    // Called after each scene load with its index; dropped when `owner` is destroyed.
    void addSceneLoadedListener(const Trackable& owner, std::function<void(int)> listener) {
        sceneLoader_.addLoadedListener(owner, std::move(listener));
    }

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

    // --- services ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    render::DrawList& drawList() { return drawList_; }
    // State the layers above keep per engine (see EngineLocals).
    EngineLocals& locals() { return locals_; }
    const EngineLocals& locals() const { return locals_; }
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

    // --- messages ---
    // Thread-safe: delivered to the active object of that name at the start of the next frame.
    void postHostMessage(HostMessage message) { messages_.post(std::move(message)); }
    // Delivers now. Returns false (with one log line) when nothing answered it.
    bool sendMessage(std::string_view objectName, std::string_view method, const std::string& value) {
        return messages_.send(objectName, method, value);
    }
    bool sendMessage(SceneObject& target, std::string_view method, const std::string& value) {
        return messages_.send(target, method, value);
    }

    // --- pointer (see PointerRouter) ---
    void addHitTarget(HitTarget& target) { pointer_.addHitTarget(target); }
    void removeHitTarget(HitTarget& target) { pointer_.removeHitTarget(target); }
    // The topmost hit at a world point, skipping `excluded` and everything below it.
    HitTarget* topmostAt(Vec2 world, const SceneObject* excluded = nullptr) const {
        return pointer_.topmostAt(world, excluded);
    }
    // How far the pointer may move between press and release for it to count as a click.
    static constexpr float kClickSlop = PointerRouter::kClickSlop;
    static Vec2 screenToWorld(Vec2 screen);
    static Vec2 worldToScreen(Vec2 world);
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    // --- drawing ---
    void addDrawSource(DrawSource& source);
    void removeDrawSource(DrawSource& source);
    void resortDrawSources();
    // Rebuilds the draw list now (the frame does this at step 5).
    void buildDrawList();
    // Off where nothing reads the frame's draw list (a headless run without a window): step 5
    // then only lays out, so everything the game reads is the same, and a reader that wants a
    // picture builds the list itself.
    void setDrawListWanted(bool wanted) { drawListWanted_ = wanted; }
    // How wide texts are drawn: the characters' estimate until the app hands in its fonts'
    // metrics (which must outlive the engine's use of them; nullptr goes back to the estimate).
    const render::TextMetrics& textMetrics() const { return *textMetrics_; }
    void setTextMetrics(const render::TextMetrics* metrics) { textMetrics_ = metrics ? metrics : &estimatedText_; }

    // --- used by Component and SceneObject ---
    // Sequences and delayed calls (see Scheduler).
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }
    void startSequence(Component& owner, std::string name, Routine routine) {
        scheduler_.startSequence(owner, std::move(name), std::move(routine));
    }
    void stopSequences(Component& owner, std::string_view name = {}) { scheduler_.stopSequences(owner, name); }
    bool isSequenceRunning(const Component& owner, std::string_view name) const {
        return scheduler_.isSequenceRunning(owner, name);
    }
    void scheduleCall(const Trackable& owner, float seconds, std::function<void()> call) {
        scheduler_.scheduleCall(owner, seconds, std::move(call));
    }
    void scheduleOperation(Component& owner, float seconds, const StoredOperation& operation) {
        scheduler_.scheduleOperation(owner, seconds, operation);
    }
    void cancelCalls(const Trackable& owner) { scheduler_.cancelCalls(owner); }
    // Brings a subtree's components in line with its active state (create, enable, disable).
    // After `object` was shown, hidden, made or moved, or after one of its components was
    // enabled or disabled (`enabledOrDisabled`).
    void syncActivation(SceneObject& object, const Component* enabledOrDisabled = nullptr);
    // Runs a lifecycle step; a failure is logged and goes no further.
    template <class F>
    void guarded(Component& component, std::string_view step, F&& call);
    bool isConstructing() const { return constructionDepth_ > 0; }
    int64_t liveObjectCount() const;
    // Every change the frame's component list depends on (see TreeChanges).
    const TreeChanges& treeChanges() const { return treeChanges_; }

private:
    friend class SceneObject;
    friend class SceneLoader;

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
    void layOutDrawSources();
    void syncSubtree(SceneObject& object);
    static bool effectivelyActive(const SceneObject& object);
    static bool takesFrames(const SceneObject& object);

    // First, so it is destroyed last: components leaving at shutdown still reach it.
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
    render::DrawList drawList_;
    bool drawListWanted_ = true;
    render::TextMetrics estimatedText_;
    const render::TextMetrics* textMetrics_ = &estimatedText_;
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
    std::vector<DrawSource*> drawSources_;


    int constructionDepth_ = 0;
    std::vector<Ref<SceneObject>> constructed_;
    bool appPaused_ = false;
    double pausedRealTime_ = 0;   // real seconds spent paused, for the wall clock alone
    bool shutDown_ = false;
};

template <class F>
void Engine::guarded(Component& component, std::string_view step, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::line(component.className() + "." + std::string(step) + " failed: " + e.what());
    } catch (...) {
        Log::line(component.className() + "." + std::string(step) + " failed");
    }
}

} // namespace engine
