#include "platform/engine/SceneLoader.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace engine {

std::shared_ptr<SceneLoad> SceneLoader::loadAsync(int index) {
    if (!scenes_.find(index)) {
        Log::line("scene " + std::to_string(index) + " is not in the build list");
        return nullptr;
    }
    // A newer load replaces one still under way; what that one built so far goes.
    if (pending_) dropHeldStages(*pending_);
    pending_ = std::make_shared<SceneLoad>();
    pending_->index = index;
    return pending_;
}

std::shared_ptr<SceneLoad> SceneLoader::restartAt(int index, std::function<void()> betweenScenes) {
    auto load = loadAsync(index);
    if (load) {
        load->freshStart = true;
        load->betweenScenes = std::move(betweenScenes);
    }
    return load;
}

bool SceneLoader::loadNow(int index) {
    if (!scenes_.find(index)) {
        Log::line("scene " + std::to_string(index) + " is not in the build list");
        return false;
    }
    replace(index);
    return true;
}

std::string SceneLoader::activeName() const {
    const SceneList::Entry* e = scenes_.find(active_);
    return e ? e->name : std::string();
}

void SceneLoader::continuePending() {
    if (!pending_) return;
    auto load = pending_;
    const SceneList::Entry* entry = scenes_.find(load->index);
    const std::size_t stages = entry->stages.size();
    if (load->stagesBuilt < stages) {
        buildHeldStage(*load, entry->stages[load->stagesBuilt]);
        ++load->stagesBuilt;
        load->progress = 0.9f * static_cast<float>(load->stagesBuilt) / static_cast<float>(stages);
        return;
    }
    pending_.reset();
    unload(load->freshStart, load.get());
    if (load->betweenScenes) {
        try {
            load->betweenScenes();
        } catch (const std::exception& e) {
            Log::line(std::string("between scenes: ") + e.what());
        }
    }
    active_ = load->index;
    ++activeSerial_;
    activeLoaded_ = false;
    {
        // Created in one go, as if built in this frame.
        Engine::Construction creating(engine_);
        for (const auto& held : load->held)
            if (SceneObject* root = held.root.get()) root->setActive(held.active);
    }
    load->held.clear();
    announceLoaded(load->index);
    load->progress = 1;
    load->isDone = true;
}

void SceneLoader::buildHeldStage(SceneLoad& load, const SceneList::Builder& stage) {
    const std::size_t before = engine_.roots().size();
    Engine::Construction building(engine_);
    stage(engine_);
    // Held back before the construction ends, so nothing of it is created yet.
    for (std::size_t i = before; i < engine_.roots().size(); ++i) {
        SceneObject& root = *engine_.roots()[i];
        load.held.push_back({Ref<SceneObject>(root), root.activeSelf()});
        root.setActive(false);
    }
}

void SceneLoader::dropHeldStages(SceneLoad& load) {
    for (auto& held : load.held)
        if (SceneObject* root = held.root.get()) engine_.destroyNow(*root);
    load.held.clear();
}

void SceneLoader::unload(bool survivorsToo, const SceneLoad* keep) {
    auto isHeld = [keep](const SceneObject& root) {
        if (keep == nullptr) return false;
        for (const auto& held : keep->held)
            if (held.root.get() == &root) return true;
        return false;
    };
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& root : engine_.roots())
        if ((survivorsToo || !root->survivesSceneChange()) && !isHeld(*root)) leaving.emplace_back(*root);
    for (auto& ref : leaving)
        if (SceneObject* o = ref.get()) engine_.destroyNow(*o);
    engine_.destroyPending();
}

void SceneLoader::replace(int index) {
    const SceneList::Entry* entry = scenes_.find(index);
    unload(false, nullptr);
    active_ = index;
    ++activeSerial_;
    activeLoaded_ = false;
    {
        Engine::Construction building(engine_);
        for (const auto& stage : entry->stages) stage(engine_);
    }
    announceLoaded(index);
}

void SceneLoader::announceLoaded(int index) {
    // A later duplicate of a singleton destroys itself while the scene is built: it goes now,
    // before anyone hears of the scene and before it could start or run a frame.
    engine_.destroyPending();
    activeLoaded_ = true;
    loaded.emit(index);
}

} // namespace engine
