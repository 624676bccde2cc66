#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Engine;
}

// The reward relay on "Orv_RewardManager": runs its engine's one pending reward when the
// host sends "RewardCallBack".
class OrvRewardManager : public engine::Component {
public:
    // The engine's live relay, or nullptr.
    static OrvRewardManager* instance(const engine::Engine& engine);
    // The engine's pending reward (empty when none is waiting).
    static std::function<void()>& pendingReward(engine::Engine& engine);

    // The live relay, made (with its set-up step) when there is none yet.
    static OrvRewardManager& Ensure(engine::Engine& engine);

    void RewardCallBack();

    // A second copy of the three-string host call; nothing calls these.
    static void ShowVideoAD(engine::Engine& engine, const std::string& receiver, const std::string& Method,
                            const std::string& Value);
    static void ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver,
                       const std::string& Method, const std::string& Value);

    void setUp() override;
    std::span<const engine::MessageEntry> messages() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
};
