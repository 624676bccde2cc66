#include "game/SDK.h"

#include <string>

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "game/GameCtrl.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameHold.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

void SDK::logHandler(const char* name) { engine::Log::line(std::string(39, '-') + name); }

void SDK::ShowVideoAds(engine::Engine& engine) {
    OrvADManager::ShowVideo(engine, [&engine] { CloseAllView(engine); });
}

void SDK::OpenStoreAD(engine::Engine& engine) {
    OrvADManager::ShowADOnPause(engine);
    CloseAllView(engine);
}

void SDK::CloseAllView(const engine::Engine& engine) {
    // Ad answers may come before the game scene exists.
    GameCtrl* game = GameCtrl::find(engine);
    if (game == nullptr) return;
    game->isPlayingAD = true;
    if (engine::SceneObject* window = game->object().child("Gain/GainWindow")) window->setActive(false);
}

void SDK::DoubleAdditionAD(const engine::Engine& engine) { CloseAllView(engine); }
void SDK::StoreFreeAD(const engine::Engine& engine) { CloseAllView(engine); }
void SDK::LoginAD(const engine::Engine& engine) { CloseAllView(engine); }

void SDK::OnAdShowSuccess() {
    adOnScreen_ = true;
    CloseAllView(engine());
    logHandler("OnAdShowSuccess");
}

void SDK::OnAdShowFailed() {
    adOnScreen_ = false;
    CloseAllView(engine());
    logHandler("OnAdShowFailed");
}

void SDK::OnAdComplete() {
    CloseAllView(engine());
    logHandler("OnAdComplete");
}

void SDK::OnAdClose() {
    // Ends only what an ad took; a pause panel or a loading keeps its own hold.
    audio::holdGame(engine(), kVideoHold, false);
    adOnScreen_ = false;
    logHandler("OnAdClose");
    CloseAllView(engine());
}

void SDK::OnAdRewardSuccess() { logHandler("OnAdRewardSuccess"); }
void SDK::OnPreloadAdSuccess() { logHandler("OnPreloadAdSuccess"); }
void SDK::OnPreloadAdFailed() { logHandler("OnPreloadAdFailed"); }
void SDK::OnVideoAdLoaded() { logHandler("OnVideoAdLoaded"); }
void SDK::onRewardedVideoShownEvent() { audio::holdGame(engine(), kVideoHold, true); }
void SDK::onRewardedVideoClosedEvent() {
    audio::holdGame(engine(), kVideoHold, false);
    adOnScreen_ = false;
}

void SDK::OnHideGamo(const std::string& isGameShown) {
    const bool shown = isGameShown == "true" || isGameShown == "True" || isGameShown == "1";
    audio::holdGame(engine(), kHiddenHold, !shown);
}

std::span<const engine::MessageEntry> SDK::messages() const {
    static const engine::MessageEntry entries[] = {
        {"OnAdShowSuccess", engine::messageHandler<&SDK::OnAdShowSuccess>()},
        {"OnAdShowFailed", engine::messageHandler<&SDK::OnAdShowFailed>()},
        {"OnAdComplete", engine::messageHandler<&SDK::OnAdComplete>()},
        {"OnAdClose", engine::messageHandler<&SDK::OnAdClose>()},
        {"OnAdRewardSuccess", engine::messageHandler<&SDK::OnAdRewardSuccess>()},
        {"OnPreloadAdSuccess", engine::messageHandler<&SDK::OnPreloadAdSuccess>()},
        {"OnPreloadAdFailed", engine::messageHandler<&SDK::OnPreloadAdFailed>()},
        {"OnVideoAdLoaded", engine::messageHandler<&SDK::OnVideoAdLoaded>()},
        {"onRewardedVideoShownEvent", engine::messageHandler<&SDK::onRewardedVideoShownEvent>()},
        {"onRewardedVideoClosedEvent", engine::messageHandler<&SDK::onRewardedVideoClosedEvent>()},
        {"OnHideGamo", engine::messageHandler<&SDK::OnHideGamo>()},
        {"InitCallback", engine::messageHandler<&SDK::InitCallback>()},
    };
    return entries;
}

void SDK::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["timeScale"] = engine().time().timeScale();
    fields["timeHolds"] = engine().time().scale().holders();
    fields["silenceHolds"] = audio::AudioMixer::of(engine()).silenceHolders();
    fields["adOnScreen"] = adOnScreen_;
}
