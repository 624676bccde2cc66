#pragma once
#include <cstdint>

#include "coin/CoinAmount.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
}

// Offline earnings: at each start of the game the board pays a share of its output for the
// time since the player left (by the balance: a tenth, at most three hours), shown in
// "GainWindow", and time away drops boxes (one per ten seconds, at most twelve). The player
// takes them doubled through a rewarded video, or once without one. The moment of leaving is
// stored under "leaveTime" at every pause, when the game closes and with every periodic save
// of the balance (so a crash does not pay the time played as time away). It never moves back:
// a clock set back and forth again pays no time away twice.
class GainCtrl : public engine::Component {
public:
    CoinAmount GainCoin;
    CoinAmount LastCoin;
    CoinAmount increment;
    engine::Ref<widgets::Label> textCoin;
    int64_t timeLong = 0;                       // seconds
    engine::LocalDateTime leaveTime = kZeroDate;
    CoinAmount leaveMinute;
    double leaveSecond = 0;

    static constexpr const char* kLeaveTimeKey = "leaveTime";
    static constexpr engine::LocalDateTime kZeroDate{1, 1, 1, 0, 0, 0};
    static constexpr float kShowDelay = 0.3f;

    void ShowGain();
    void CalculateGainCoin();
    // Through a rewarded video: the reward pays the earnings doubled.
    void AddGainCoin();
    void ADcallBack();
    // At once, without a video: the earnings once.
    void AddGainCoinAddition();
    void CloseGain();
    void Init();
    // Stores now as the moment of leaving, unless the stored one is later. Nothing before the
    // time away has been read (it would pay none).
    void storeLeaveTime();

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onAppPause(bool paused) override;

private:
    // Seconds since leaving as stored; 0 when the stored moment is unreadable or in the future.
    int64_t secondsAway();
    void giveBoxes();
    engine::SceneObject* window() const;
    // Adds the earnings `times` over, unless they were taken already.
    void take(int times, const char* alreadyTaken);
    // The earnings are paid at most once, whichever way they are taken first.
    bool taken_ = false;
    bool awayRead_ = false;
};
