#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The reward relay on "Orv_RewardManager": holds the one pending reward and runs it when the
// host sends "RewardCallBack".
class OrvRewardManager : public engine::Component {
public:
    static engine::Ref<OrvRewardManager> instance;
    static std::function<void()> rewardAction;

    // The live relay, made (with its set-up step) when there is none yet.
    static OrvRewardManager& Ensure();

    void RewardCallBack();

    // A second copy of the three-string host call; nothing calls these.
    static void ShowVideoAD(const std::string& receiver, const std::string& Method, const std::string& Value);
    static void ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method,
                       const std::string& Value);

    void setUp() override;
    std::span<const engine::MessageEntry> messages() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
};
