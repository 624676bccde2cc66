#include "game/SoundCtrl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/core/Log.h"

void SoundCtrl::Play(engine::Engine& engine, std::string_view effect) {
    // Coins play several times a second on a full board: the controller is kept by the
    // engine, not looked for by name through the whole scene each time.
    if (SoundCtrl* sounds = engine::LiveInstance<SoundCtrl>::find(engine); sounds && sounds->isActiveAndEnabled())
        sounds->play(effect);
}

void SoundCtrl::onDestroy() { engine::LiveInstance<SoundCtrl>::clear(*this); }

void SoundCtrl::onCreate() {
    engine::LiveInstance<SoundCtrl>::set(*this);
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        engine::SceneObject& holder = object().addChild(std::string(kEffects[i]));
        auto& source = holder.addComponent<audio::AudioSource>();
        source.setVolume(kVolume);
        sources_[i] = &source;
    }
}

void SoundCtrl::play(std::string_view effect) {
    // Whatever happens while the app is away stays silent; nothing is left to ring on at the return.
    if (appPaused_) return;
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        if (kEffects[i] != effect) continue;
        if (effect == "Coin") {
            const double now = engine().time().realTime();
            if (now - lastCoin_ < kCoinInterval) return;
            lastCoin_ = now;
        }
        if (audio::AudioSource* source = sources_[i].get()) {
            // Made at its first play: a short visit never pays for the effects it never hears.
            if (!source->clip()) source->setClip(audio::SoundLibrary::of(engine()).clip(effect));
            source->play();
            ++played_[i];
        }
        return;
    }
    engine::Log::line("SoundCtrl: no effect named \"" + std::string(effect) + "\"");
}

void SoundCtrl::onAppPause(bool paused) {
    appPaused_ = paused;
    if (!paused) return;
    for (auto& ref : sources_)
        if (audio::AudioSource* source = ref.get()) source->stop();
}

int SoundCtrl::timesPlayed(std::string_view effect) const {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
        if (kEffects[i] == effect) return played_[i];
    return 0;
}

void SoundCtrl::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    nlohmann::json& played = fields["played"];
    played = nlohmann::json::object();
    for (std::size_t i = 0; i < kEffects.size(); ++i) played[std::string(kEffects[i])] = played_[i];
}
