#include "platform/engine/Engine.h"

#include "platform/engine/Scheduler.h"

#include "platform/settings/MemorySettings.h"
#include "platform/settings/WriteBatch.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {


// Depth-first over the roots, skipping inactive subtrees; no allocation, lookups may run per frame.
template <class Match>
SceneObject* firstActiveIn(SceneObject& o, const Match& match) {
    if (!o.activeSelf()) return nullptr;
    if (match(o)) return &o;
    for (const auto& c : o.children())
        if (SceneObject* found = firstActiveIn(*c, match)) return found;
    return nullptr;
}

template <class Match>
SceneObject* firstActiveWhere(const std::vector<std::unique_ptr<SceneObject>>& roots, const Match& match) {
    for (const auto& root : roots)
        if (SceneObject* found = firstActiveIn(*root, match)) return found;
    return nullptr;
}

} // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Engine& e = *p.engine;
    p.wait = kind;
    p.suspendedInFrame = e.time().frameCount();
    p.endOfFrameStamp = e.scheduler().endOfFrameStamp();
    p.wakeAt = kind == WaitKind::RealSeconds ? e.time().realTime() + seconds : e.time().time() + seconds;
}

Engine::Engine() {
    assets_.setFolder(std::filesystem::path(SPINYARD_CONTENT_DIR) / "assets");
    startQueue_.reserve(64);
    startBatch_.reserve(64);
    frameComponents_.reserve(256);
    destroyQueue_.reserve(32);
}

// Without a batch: the attached store may be gone before the engine, and a batch would
// reach it even when nothing is left to save.
Engine::~Engine() { unloadEverything(); }

// ---------------------------------------------------------------- objects

SceneObject& Engine::createRoot(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& root = *roots_.back();
    syncActivation(root);
    return root;
}

SceneObject* Engine::findObject(std::string_view name) const {
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        const std::string_view head = name.substr(0, slash);
        for (const auto& root : roots_)
            if (root->name() == head && root->activeSelf()) {
                SceneObject* found = root->child(name.substr(slash + 1));
                if (found && found->activeInHierarchy()) return found;
            }
        return nullptr;
    }
    return firstActiveWhere(roots_, [name](const SceneObject& o) { return o.name() == name; });
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    return firstActiveWhere(roots_, [tag](const SceneObject& o) { return o.tag() == tag; });
}

SceneObject* Engine::findRootOrObject(std::string_view name) const {
    for (const auto& root : roots_)
        if (root->name() == name) return root.get();
    return findObject(name);
}

void Engine::keepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    root->survivesSceneChange_ = true;
}

void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        scheduler_.scheduleDestroy(object, delaySeconds);
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    componentDestroyQueue_.emplace_back(component);
}

int64_t Engine::liveObjectCount() const {
    struct Count {
        static int64_t in(const SceneObject& o) {
            int64_t n = 1;
            for (const auto& c : o.children()) n += in(*c);
            return n;
        }
    };
    int64_t total = 0;
    for (const auto& root : roots_) total += Count::in(*root);
    return total;
}

// ---------------------------------------------------------------- activation

Engine::Construction::Construction(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
Engine::Construction::~Construction() { engine_.endConstruction(); }

void Engine::endConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<SceneObject>> built;
    built.swap(constructed_);
    for (auto& ref : built)
        if (SceneObject* o = ref.get()) o->syncWaiting_ = false;
    for (auto& ref : built)
        if (SceneObject* o = ref.get()) syncActivation(*o);
    // The list's room serves the next build (a template copied in play makes one each time).
    built.clear();
    if (constructed_.empty()) constructed_.swap(built);
}

bool Engine::effectivelyActive(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (!o->activeSelf_ || o->beingDestroyed_) return false;
    return true;
}

// Whether showing, hiding, enabling or disabling in this subtree can change the frame's
// component list: only components with an onFrame of their own are on it. A blinking light or
// a coin-up figure (pictures and labels only) leaves the list as it is.
bool Engine::takesFrames(const SceneObject& object) {
    for (const auto& c : object.components_)
        if (!c->framesIdle_) return true;
    for (const auto& child : object.children_)
        if (takesFrames(*child)) return true;
    return false;
}

void Engine::syncActivation(SceneObject& object) {
    ++activationEpoch_;
    if (takesFrames(object)) treeChanges_.note(TreeChanges::Kind::Activation);
    if (constructionDepth_ > 0) {
        syncAfterConstruction(object);
        return;
    }
    syncSubtree(object);
}

// A component added, enabled or disabled: nothing else of its object or below it changes, so
// neither the subtree nor the frame list (unless it takes frames) needs a look.
void Engine::syncComponent(Component& component) {
    if (!component.framesIdle_) treeChanges_.note(TreeChanges::Kind::Activation);
    SceneObject& object = *component.object_;
    if (constructionDepth_ > 0) {
        syncAfterConstruction(object);
        return;
    }
    const ActiveNow activeNow(*this, object, effectivelyActive(object));
    createIfActive(component, activeNow);
    matchEnabled(component, activeNow);
}

void Engine::syncAfterConstruction(SceneObject& object) {
    // A subtree already waiting is synced whole: what is made or changed below it needs no
    // walk of its own.
    for (const SceneObject* o = &object; o; o = o->parent_)
        if (o->syncWaiting_) return;
    object.syncWaiting_ = true;
    constructed_.emplace_back(object);
}

bool Engine::ActiveNow::operator()() const {
    if (engine_.activationEpoch_ != readAt_) {
        readAt_ = engine_.activationEpoch_;
        active_ = effectivelyActive(object_);
    }
    return active_;
}

void Engine::createIfActive(Component& c, const ActiveNow& activeNow) {
    if (!c.created_ && !c.destroyed_ && activeNow()) {
        c.created_ = true;
        guarded(c, "onCreate", [&] { c.onCreate(); });
    }
}

void Engine::matchEnabled(Component& c, const ActiveNow& activeNow) {
    const bool shouldBeEnabled = c.created_ && !c.destroyed_ && c.enabled_ && activeNow();
    if (shouldBeEnabled && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    } else if (!shouldBeEnabled && c.enabledCalled_) {
        c.enabledCalled_ = false;
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
}

void Engine::syncSubtree(SceneObject& o) { syncSubtree(o, effectivelyActive(o)); }

// `active`: whether `o` is active in the hierarchy now. The walk carries that down instead of
// climbing to the root at every node. Callbacks may show, hide, move or destroy things: after
// one did, the state is read afresh.
void Engine::syncSubtree(SceneObject& o, bool active) {
    const ActiveNow activeNow(*this, o, active);
    // Every component is created before the first is enabled.
    for (std::size_t i = 0; i < o.components_.size(); ++i) createIfActive(*o.components_[i], activeNow);
    for (std::size_t i = 0; i < o.components_.size(); ++i) matchEnabled(*o.components_[i], activeNow);
    if (!activeNow())
        for (auto& c : o.components_) scheduler_.stopSequences(*c);
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        syncSubtree(child, activeNow() && child.activeSelf_ && !child.beingDestroyed_);
    }
}

// ---------------------------------------------------------------- templates

SceneObject* Engine::instantiate(std::string_view name, SceneObject* parent) {
    const Templates::Builder* builder = templates_.find(name);
    if (!builder) {
        Log::line("template missing: \"" + std::string(name) + "\"");
        return nullptr;
    }
    SceneObject* copy = nullptr;
    {
        Construction building(*this);
        copy = parent ? &parent->addChild(std::string(name)) : &createRoot(std::string(name));
        (*builder)(*copy);
    }
    return copy;
}

// ---------------------------------------------------------------- the frame

void Engine::frame(float realSeconds) {
    if (shutDown_) return;
    if (appPaused_) {
        // A paused app is in the background: nothing of the game runs, not even real-time
        // waits, until it is resumed. Only the wall clock goes on, as it would on a phone.
        if (realSeconds > 0) pausedRealTime_ += std::min(realSeconds, time_.maximumDeltaTime());
        clock_.setEngineRealTime(time_.realTime() + pausedRealTime_);
        return;
    }
    time_.beginFrame(realSeconds);
    clock_.setEngineRealTime(time_.realTime() + pausedRealTime_);

    input_.beginFrame();
    messages_.deliverPosted();
    pointer_.route(input_);
    runPendingStarts();
    runFrameCallbacks();
    scheduler_.resumeSequences(false);
    scheduler_.runDueCalls();
    drawing_.drawFrame();
    scheduler_.resumeSequences(true);
    destroyPending();
    sceneLoader_.continuePending();
}

void Engine::runPendingStarts() {
    startBatch_.clear();
    startBatch_.swap(startQueue_);
    for (auto& ref : startBatch_) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        c->startQueued_ = false;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it is next enabled
        c->started_ = true;
        treeChanges_.note(TreeChanges::Kind::Start);
        guarded(*c, "onStart", [&] { c->onStart(); });
    }
}

void Engine::collectFrameComponents(SceneObject& o) {
    if (!o.activeSelf_) return;
    for (const auto& c : o.components_)
        if (c->started_ && c->enabledCalled_ && !c->destroyed_ && !c->framesIdle_)
            frameComponents_.push_back(c.get());
    for (const auto& child : o.children_) collectFrameComponents(*child);
}

void Engine::runFrameCallbacks() {
    // A snapshot, so that objects moved, made or hidden during the pass do not upset it;
    // nothing is freed before the end of the frame. Most frames nothing was started, moved,
    // shown, hidden, enabled, disabled, attached or freed since the last walk: it still holds.
    if (treeChanges_.version() != frameListBuiltAt_) {
        frameComponents_.clear();
        for (const auto& root : roots_) collectFrameComponents(*root);
        frameListBuiltAt_ = treeChanges_.version();
    }
    const uint64_t activation = treeChanges_.count(TreeChanges::Kind::Activation);
    const uint64_t frees = treeChanges_.count(TreeChanges::Kind::Free);
    for (Component* c : frameComponents_) {
        // Only loading a scene at once or closing the app frees objects here; the rest of
        // the snapshot may be gone, so the pass ends.
        if (treeChanges_.count(TreeChanges::Kind::Free) != frees) break;
        // While nothing was shown, hidden, enabled or disabled, the snapshot still holds.
        if (treeChanges_.count(TreeChanges::Kind::Activation) != activation && !c->isActiveAndEnabled()) continue;
        guarded(*c, "onFrame", [&] { c->onFrame(); });
    }
}

// ---------------------------------------------------------------- destruction

void Engine::destroyPending() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) destroyNow(*o);
    }
}

void Engine::callOnDestroy(SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        scheduler_.stopSequences(c);
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        if (c.created_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) callOnDestroy(*o.children_[i]);
}

namespace {
void markSubtreeDestroyed(SceneObject& o, void (*mark)(Trackable&)) {
    for (const auto& c : o.components()) mark(*c);
    for (const auto& child : o.children()) markSubtreeDestroyed(*child, mark);
    mark(o);
}
} // namespace

// A friend of Trackable: casting a component to a class it is not, to reach the protected
// member, would be undefined (the sanitizers report it at every shutdown).
struct TrackableAccess {
    static void mark(Trackable& t) { t.markDestroyed(); }
};

void Engine::destroyNow(SceneObject& object) {
    if (object.beingDestroyed_) return;
    object.beingDestroyed_ = true;
    ++activationEpoch_;
    treeChanges_.note(TreeChanges::Kind::Free);
    syncSubtree(object);      // onDisable below, sequences stopped
    callOnDestroy(object);
    markSubtreeDestroyed(object, &TrackableAccess::mark);

    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &object; });
    if (it != list.end()) list.erase(it);
}

void Engine::destroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    treeChanges_.note(TreeChanges::Kind::Free);
    treeChanges_.note(TreeChanges::Kind::Activation);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }
    scheduler_.stopSequences(component);
    component.destroyed_ = true;
    if (component.created_) guarded(component, "onDestroy", [&] { component.onDestroy(); });
    TrackableAccess::mark(component);
    auto& list = component.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- app state

void Engine::setAppPaused(bool paused) {
    // Every owner saves at a pause: one batch of the store for all of them.
    settings::WriteBatch batch(settings());
    appPaused_ = paused;
    std::vector<Ref<Component>> live;
    struct Collect {
        static void in(SceneObject& o, std::vector<Ref<Component>>& out) {
            for (const auto& c : o.components())
                if (!c->destroyed_ && c->created_) out.emplace_back(*c);
            for (const auto& child : o.children()) in(*child, out);
        }
    };
    for (const auto& root : roots_) Collect::in(*root, live);
    for (auto& ref : live)
        if (Component* c = ref.get()) guarded(*c, "onAppPause", [&] { c->onAppPause(paused); });
}

void Engine::shutdown() {
    if (shutDown_) return;
    // Every owner saves as it is disabled: one batch of the store for all of them.
    settings::WriteBatch batch(settings());
    unloadEverything();
}

void Engine::unloadEverything() {
    if (shutDown_) return;
    shutDown_ = true;
    treeChanges_.note(TreeChanges::Kind::Free);
    sceneLoader_.cancelPending();
    // Everything disabled first, then everything destroyed: owners save when disabled.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->beingDestroyed_ = true;
        ++activationEpoch_;
        syncSubtree(*roots_[i]);
    }
    for (std::size_t i = 0; i < roots_.size(); ++i) callOnDestroy(*roots_[i]);
    for (auto& root : roots_) markSubtreeDestroyed(*root, &TrackableAccess::mark);
    scheduler_.clear();
    roots_.clear();
}

settings::StoredSettings& Engine::settings() const {
    if (settings_) return *settings_;
    if (!ownSettings_) ownSettings_ = std::make_unique<settings::MemorySettings>();
    return *ownSettings_;
}

} // namespace engine
