#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The game-side ad facade: the few operations the game calls around ads, and the handlers
// the host messages about them (its object is named "SDK" in the scenes).
class SDK : public engine::Component {
public:
    // The holds on the game's time scale and its sound that these handlers take: a rewarded
    // video from its shown event until its closed event or the ad's close, and the host's
    // hiding of the game.
    static constexpr const char* kVideoHold = "RewardedVideo";
    static constexpr const char* kHiddenHold = "HostHidden";

    static void ShowVideoAds(engine::Engine& engine);
    static void OpenStoreAD(engine::Engine& engine);
    static void CloseAllView(const engine::Engine& engine);
    static void DoubleAdditionAD(const engine::Engine& engine);
    static void StoreFreeAD(const engine::Engine& engine);
    static void LoginAD(const engine::Engine& engine);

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

    // Between the host's "OnAdShowSuccess" and its "OnAdClose" (or a video's closed event).
    bool adOnScreen() const { return adOnScreen_; }

    std::span<const engine::MessageEntry> messages() const override;
    // The game's time scale and who holds it and the sound.
    void dumpFields(nlohmann::json& fields) const override;

private:
    static void logHandler(const char* name);

    bool adOnScreen_ = false;
};
