#include "game/GainCtrl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "game/BoxCtrl.h"
#include "game/Balance.h"
#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "game/SDK.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Label.h"

void GainCtrl::onCreate() {
    if (engine::SceneObject* label = object().child("GainWindow/Label")) textCoin = label->getComponent<widgets::Label>();
}

void GainCtrl::onEnable() { callLater(kShowDelay, &GainCtrl::ShowGain); }

void GainCtrl::onDisable() {
    storeLeaveTime();
    engine::Log::line("游戏退出");
}

void GainCtrl::onAppPause(bool paused) {
    if (paused) storeLeaveTime();
}

void GainCtrl::storeLeaveTime() {
    if (!awayRead_) return;
    settings::StoredSettings& store = engine().settings();
    const engine::LocalDateTime now = engine().clock().now();
    // A stored moment later than now means the clock went back: keeping it counts the time
    // until the clock passes it again as play, not as time away.
    const auto stored = engine::LocalDateTime::parse(store.getString(kLeaveTimeKey, ""));
    if (stored && stored->secondsSinceEpoch() > now.secondsSinceEpoch()) return;
    store.setString(kLeaveTimeKey, now.toString());
}

engine::SceneObject* GainCtrl::window() const { return object().child("GainWindow"); }

int64_t GainCtrl::secondsAway() {
    const std::string stored = engine().settings().getString(kLeaveTimeKey, "");
    if (!stored.empty()) {
        const auto parsed = engine::LocalDateTime::parse(stored);
        if (!parsed) {
            engine::Log::line("stored leaveTime \"" + engine::Log::excerpt(stored) + "\" is no date and time; no time away is counted");
            return 0;
        }
        leaveTime = *parsed;
    }
    timeLong = engine().clock().now().secondsSinceEpoch() - leaveTime.secondsSinceEpoch();
    // A clock set back would make the time away negative: it counts as none.
    return timeLong < 0 ? 0 : timeLong;
}

void GainCtrl::ShowGain() {
    const double away = static_cast<double>(secondsAway());
    awayRead_ = true;
    const double cap = Balance::of(engine()).offline.capSeconds;
    leaveSecond = away > cap ? cap : away;
    CalculateGainCoin();
    GameCtrl* game = GameCtrl::find(engine());
    if (!GainCoin.isZero()) {
        if (engine::SceneObject* w = window()) w->setActive(true);
        if (game)
            for (const char* hidden : {"StoreWindow", "NewtopView", "SorryView"})
                if (engine::SceneObject* o = game->object().child(hidden)) o->setActive(false);
        if (game && textCoin) game->UpdateText(GainCoin, *textCoin);
    }
    giveBoxes();
}

void GainCtrl::giveBoxes() {
    GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr || quietensBoxes(game->isHelp)) return;
    const Balance::Offline& offline = Balance::of(engine()).offline;
    const auto s = static_cast<int64_t>(leaveSecond);
    const auto boxes = s / offline.secondsPerBox;
    for (std::size_t i = 0; static_cast<int64_t>(i) < boxes && i < offline.boxLevels.size(); ++i) {
        PointItem* p = game->GetRandmPoint();
        if (p == nullptr) continue;
        engine::Log::line("ID" + p->object().name());
        if (i >= offline.firstGiftBox)
            BoxCtrl::CreateGiftBox(offline.boxLevels[i], *p);
        else
            BoxCtrl::CreateBox(offline.boxLevels[i], *p);
    }
}

void GainCtrl::CalculateGainCoin() {
    increment = CoinAmount();
    GainCoin = CoinAmount();
    GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr) return;
    CoinCeiling& ceiling = game->coinCeiling;
    for (const auto& ref : game->pointsCtrl)
        if (const PointItem* p = ref.get(); p && p->isHaveItem >= 1)
            increment = ceiling.add(increment, Balance::of(engine()).outputOf(p->isHaveItem) /
                                                   CoinAmount(3));
    GainCoin = ceiling.multiply(ceiling.multiply(increment, CoinAmount::fromDouble(leaveSecond)), Balance::of(engine()).offline.share);
}

void GainCtrl::AddGainCoin() {
    engine::Ref<GainCtrl> self(*this);
    OrvADManager::ShowVideo(engine(), [self] {
        if (GainCtrl* gain = self.get()) gain->ADcallBack();
    });
}

// The video is what the player gives for the double: a take without one pays the earnings once.
void GainCtrl::ADcallBack() {
    // A reward after the direct take would pay the same time away again.
    take(2, "offline earnings already taken; the late reward pays nothing");
    CloseGain();
}

void GainCtrl::AddGainCoinAddition() {
    SDK::LoginAD(engine());
    take(1, "offline earnings already taken");
    CloseGain();
}

void GainCtrl::take(int times, const char* alreadyTaken) {
    if (taken_) {
        engine::Log::line(alreadyTaken);
        return;
    }
    GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr) return;
    taken_ = true;
    game->AddCoin(times == 1 ? GainCoin : game->coinCeiling.multiply(GainCoin, CoinAmount(times)));
    game->SaveData();
}

void GainCtrl::CloseGain() {
    if (engine::SceneObject* w = window()) w->setActive(false);
}

void GainCtrl::Init() {
    CalculateGainCoin();
    GameCtrl* game = GameCtrl::find(engine());
    if (!GainCoin.isZero() && game && textCoin) game->UpdateText(GainCoin, *textCoin);
}

void GainCtrl::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["GainCoin"] = GainCoin.toString();
    fields["increment"] = increment.toString();
    fields["leaveTime"] = leaveTime.toString();
    fields["leaveSecond"] = leaveSecond;
    fields["taken"] = taken_;
}
