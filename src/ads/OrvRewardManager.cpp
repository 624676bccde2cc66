#include "ads/OrvRewardManager.h"

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "ads/Orv_KuoZhan.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

engine::Ref<OrvRewardManager> OrvRewardManager::instance;
std::function<void()> OrvRewardManager::rewardAction;

void OrvRewardManager::onCreate() {
    engine::Engine& engine = engine::Engine::current();
    if (instance) {
        engine.destroy(object());
        return;
    }
    instance = this;
    engine.keepAcrossScenes(object());
}

OrvRewardManager& OrvRewardManager::Ensure() {
    if (!instance) {
        engine::SceneObject& holder = engine::Engine::current().createRoot("New Game Object");
        OrvRewardManager& relay = holder.addComponent<OrvRewardManager>();
        relay.setUp();
    }
    return *instance;
}

void OrvRewardManager::setUp() {
    if (object().name() != "Orv_RewardManager") object().setName("Orv_RewardManager");
    Orv_KuoZhan::Zero(object().transform());
    engine::Log::line("激励管理器已就绪");
}

void OrvRewardManager::RewardCallBack() {
    // Taken out first: the reward may itself ask for the next video.
    auto action = std::move(rewardAction);
    rewardAction = nullptr;
    if (action) action();
}

void OrvRewardManager::ShowVideoAD(const std::string& receiver, const std::string& Method, const std::string& Value) {
    OrvADManager::ShowVideoAD(receiver, Method, Value);
}

void OrvRewardManager::ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method,
                              const std::string& Value) {
    OrvADManager::ShowAD(ADName, receiver, Method, Value);
}

std::span<const engine::MessageEntry> OrvRewardManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"RewardCallBack", engine::messageHandler<&OrvRewardManager::RewardCallBack>()},
    };
    return entries;
}

void OrvRewardManager::dumpFields(nlohmann::json& fields) const { fields["rewardPending"] = static_cast<bool>(rewardAction); }
