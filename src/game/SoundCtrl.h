#pragma once
#include <array>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Engine;
}

// The game's sound effects. Each effect has a source of its own below this object, so an
// effect that comes again restarts instead of piling up, and all of them fall silent at once
// when the app goes to the background. Effects sound under the music and stay out of the way:
// coin payments, which a full board makes several times a second, are throttled.
class SoundCtrl : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "SoundCtrl";
    // The music plays at 0.6 by default; effects sit below it.
    static constexpr float kVolume = 0.4f;
    // Real seconds between two coin chimes at least.
    static constexpr double kCoinInterval = 0.3;

    // Plays the effect through the scene's SoundCtrl; nothing when the scene has none (the
    // start scene, tests of single parts).
    static void Play(engine::Engine& engine, std::string_view effect);

    void play(std::string_view effect);
    // How often the effect has started (throttled and paused plays do not count).
    int timesPlayed(std::string_view effect) const;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

private:
    static constexpr std::array<std::string_view, 9> kEffects{"Merge", "Coin",  "Click",     "BoxOpen",   "BoxLand",
                                                              "Purchase", "Sorry", "NewRecord", "BoostStart"};
    std::array<engine::Ref<audio::AudioSource>, kEffects.size()> sources_;
    std::array<int, kEffects.size()> played_{};
    double lastCoin_ = -1e9;
    bool appPaused_ = false;
};
