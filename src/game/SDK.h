#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The game-side ad facade: the few operations the game calls around ads, and the handlers
// the host messages about them (its object is named "SDK" in the scenes).
class SDK : public engine::Component {
public:
    static engine::Ref<SDK> _instance;   // declared for callers; nothing assigns it

    // The holds on the game's time scale that these handlers take: a rewarded video from
    // its shown event until its closed event or the ad's close, and the host's hiding of the game.
    static constexpr const char* kVideoHold = "RewardedVideo";
    static constexpr const char* kHiddenHold = "HostHidden";

    static void ShowVideoAds();
    static void OpenStoreAD();
    static void CloseAllView();
    static void DoubleAdditionAD();
    static void StoreFreeAD();
    static void LoginAD();

    void OnAdShowSuccess();
    void OnAdShowFailed();
    void OnAdComplete();
    void OnAdClose();
    void OnAdRewardSuccess();
    void OnPreloadAdSuccess();
    void OnPreloadAdFailed();
    void OnVideoAdLoaded();
    void onRewardedVideoShownEvent();
    void onRewardedVideoClosedEvent();
    // "True"/"true" when the game is shown again.
    void OnHideGamo(const std::string& isGameShown);
    void InitCallback() {}

    std::span<const engine::MessageEntry> messages() const override;
    // The game's time scale and who holds it.
    void dumpFields(nlohmann::json& fields) const override;

private:
    static void logHandler(const char* name);
};
