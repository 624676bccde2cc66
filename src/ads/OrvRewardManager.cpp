#include "ads/OrvRewardManager.h"

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "ads/Orv_KuoZhan.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"

namespace {
// The reward the engine's relay waits to run.
struct PendingReward {
    std::function<void()> action;
};
} // namespace

OrvRewardManager* OrvRewardManager::instance(const engine::Engine& engine) {
    return engine::LiveInstance<OrvRewardManager>::find(engine);
}

std::function<void()>& OrvRewardManager::pendingReward(engine::Engine& engine) {
    return engine.locals().get<PendingReward>().action;
}

void OrvRewardManager::onCreate() {
    if (instance(engine())) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<OrvRewardManager>::set(*this);
    engine().keepAcrossScenes(object());
}

OrvRewardManager& OrvRewardManager::Ensure(engine::Engine& engine) {
    if (OrvRewardManager* live = instance(engine)) return *live;
    engine::SceneObject& holder = engine.createRoot("New Game Object");
    OrvRewardManager& relay = holder.addComponent<OrvRewardManager>();
    relay.setUp();
    return relay;
}

void OrvRewardManager::setUp() {
    if (object().name() != "Orv_RewardManager") object().setName("Orv_RewardManager");
    Orv_KuoZhan::Zero(object().transform());
    engine::Log::line("激励管理器已就绪");
}

void OrvRewardManager::RewardCallBack() {
    // Taken out first: the reward may itself ask for the next video.
    std::function<void()>& pending = pendingReward(engine());
    auto action = std::move(pending);
    pending = nullptr;
    if (action) action();
}

void OrvRewardManager::ShowVideoAD(engine::Engine& engine, const std::string& receiver, const std::string& Method,
                                   const std::string& Value) {
    OrvADManager::ShowVideoAD(engine, receiver, Method, Value);
}

void OrvRewardManager::ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver,
                              const std::string& Method, const std::string& Value) {
    OrvADManager::ShowAD(engine, ADName, receiver, Method, Value);
}

std::span<const engine::MessageEntry> OrvRewardManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"RewardCallBack", engine::messageHandler<&OrvRewardManager::RewardCallBack>()},
    };
    return entries;
}

void OrvRewardManager::dumpFields(nlohmann::json& fields) const {
    const PendingReward* pending = engine().locals().find<PendingReward>();
    fields["rewardPending"] = pending != nullptr && static_cast<bool>(pending->action);
}
