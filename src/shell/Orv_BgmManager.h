#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

namespace audio {
class AudioClip;
class AudioSource;
}

// Plays the one looping background music for the whole app and keeps the player's choice:
// on or off under "BGM_TYPE", the volume step (0 to 10) under "BGM_VOLUME_TYPE". Its object
// "Orv_BGM Manager" survives scene changes; a later duplicate destroys itself.
class Orv_BgmManager : public engine::Component {
public:
    using BGM_Event = engine::Signal<>;
    // The engine's live manager and its two events: each engine has its own.
    static Orv_BgmManager* instance(const engine::Engine& engine);
    static constexpr const char* BGM_TYPE = "BGM_TYPE";
    static constexpr const char* BGM_VOLUME_TYPE = "BGM_VOLUME_TYPE";
    static constexpr int kDefaultVolumeStep = 6;
    static BGM_Event& BGM_ON(engine::Engine& engine);
    static BGM_Event& BGM_OFF(engine::Engine& engine);

    engine::Ref<audio::AudioSource> _aud;
    std::shared_ptr<const audio::AudioClip> _backGroundMusic;
    // The sound library's name of the music, when it is fetched from there: asked for at the
    // start and on each frame until it is made (the app may make it after the first frame).
    std::string_view musicName;

    void BGM_Play();
    void BGM_Stop();
    // The stored volume step as the source's volume (a tenth a step).
    void applyStoredVolume();

    void setUp() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;
};
