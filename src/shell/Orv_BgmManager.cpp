#include "shell/Orv_BgmManager.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/settings/StoredSettings.h"

namespace {
struct MusicEvents {
    Orv_BgmManager::BGM_Event on{"BGM_ON"};
    Orv_BgmManager::BGM_Event off{"BGM_OFF"};
};
} // namespace

Orv_BgmManager* Orv_BgmManager::instance(const engine::Engine& engine) { return engine::LiveInstance<Orv_BgmManager>::find(engine); }
Orv_BgmManager::BGM_Event& Orv_BgmManager::BGM_ON(engine::Engine& engine) { return engine.locals().get<MusicEvents>().on; }
Orv_BgmManager::BGM_Event& Orv_BgmManager::BGM_OFF(engine::Engine& engine) { return engine.locals().get<MusicEvents>().off; }

void Orv_BgmManager::setUp() {
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalScale({1, 1, 1});
    transform().setLocalEulerAngles({0, 0, 0});
    if (object().name() != "Orv_BGM Manager") object().setName("Orv_BGM Manager");
    audio::AudioSource* source = object().getComponent<audio::AudioSource>();
    if (source == nullptr) source = &object().addComponent<audio::AudioSource>();
    _aud = source;
    source->setLoop(true);
    source->setIgnoreListenerPause(true);
}

void Orv_BgmManager::onCreate() {
    _aud = object().getComponent<audio::AudioSource>();
    BGM_ON(engine()).connect(*this, [this] { BGM_Play(); });
    BGM_OFF(engine()).connect(*this, [this] { BGM_Stop(); });
    if (instance(engine()) != nullptr) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<Orv_BgmManager>::set(*this);
    engine().keepAcrossScenes(object());
}

void Orv_BgmManager::onStart() {
    if (!_backGroundMusic && !musicName.empty()) _backGroundMusic = audio::SoundLibrary::of(engine()).clip(musicName);
    if (_backGroundMusic)
        if (audio::AudioSource* source = _aud.get()) source->setClip(_backGroundMusic);
    // The player's volume holds from the first note, not only once a settings view opens.
    applyStoredVolume();
    if (engine().settings().getInt(BGM_TYPE, 1) == 1) BGM_ON(engine()).emit();
    else BGM_OFF(engine()).emit();
}

void Orv_BgmManager::onFrame() {
    if (_backGroundMusic || musicName.empty()) return;
    _backGroundMusic = audio::SoundLibrary::of(engine()).clip(musicName);
    audio::AudioSource* source = _aud.get();
    if (!_backGroundMusic || source == nullptr) return;
    // Made only now: it starts as it would have at the start, if the player has it on.
    source->setClip(_backGroundMusic);
    if (engine().settings().getInt(BGM_TYPE, 1) == 1) source->play();
}

void Orv_BgmManager::onDestroy() {
    BGM_ON(engine()).disconnect(*this);
    BGM_OFF(engine()).disconnect(*this);
}

void Orv_BgmManager::BGM_Play() {
    engine::Log::line("BGM 开启");
    engine().settings().setInt(BGM_TYPE, 1);
    if (audio::AudioSource* source = _aud.get()) source->play();
}

void Orv_BgmManager::BGM_Stop() {
    engine::Log::line("BGM 关闭");
    engine().settings().setInt(BGM_TYPE, 0);
    if (audio::AudioSource* source = _aud.get()) source->pause();
}

void Orv_BgmManager::applyStoredVolume() {
    const int step = engine().settings().getInt(BGM_VOLUME_TYPE, kDefaultVolumeStep);
    if (audio::AudioSource* source = _aud.get()) source->setVolume(static_cast<float>(step) / 10.0f);
}

void Orv_BgmManager::onAppPause(bool paused) {
    // The source plays through the engine's audio pause, so a paused app silences it here;
    // coming back follows the player's choice, which is not rewritten.
    if (instance(engine()) != this) return;
    audio::AudioSource* source = _aud.get();
    if (source == nullptr) return;
    if (paused) {
        source->pause();
        return;
    }
    applyStoredVolume();
    if (engine().settings().getInt(BGM_TYPE, 1) == 1) source->play();
}

void Orv_BgmManager::dumpFields(nlohmann::json& fields) const {
    const audio::AudioSource* source = _aud.get();
    fields["playing"] = source != nullptr && source->isPlaying();
    fields["volume"] = source != nullptr ? source->volume() : 0.0f;
    fields["clip"] = _backGroundMusic ? _backGroundMusic->name() : std::string();
}
