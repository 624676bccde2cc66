#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Orv_BgmManager.h"
#include "shell/Orv_MusicSetting.h"

namespace {

struct View {
    Orv_MusicSetting* setting;
    canvas::Toggle* toggle;
    canvas::Slider* slider;
    canvas::Text* text;
};

View makeView(engine::Engine& engine) {
    engine::SceneObject& view = engine.createRoot("SettingView");
    auto& setting = view.addComponent<Orv_MusicSetting>();
    View v{&setting, &view.addChild("BGMToggle").addComponent<canvas::Toggle>(),
           &view.addChild("VolumeSlider").addComponent<canvas::Slider>(), &view.addChild("VolumeText").addComponent<canvas::Text>()};
    setting._BGMController = v.toggle;
    setting._volumeSlider = v.slider;
    setting._volumeValue = v.text;
    return v;
}

TEST(MusicSetting, AVolumeOfSevenPointNineStoresSevenShowsItAndPlaysAtPointSevenNine) {
    engine::Engine engine;
    auto& manager = engine.createRoot("Music").addComponent<Orv_BgmManager>();
    manager.setUp();
    const View view = makeView(engine);
    engine.frame(0.016f);
    EXPECT_EQ(view.slider->value(), 6);
    EXPECT_FLOAT_EQ(manager._aud->volume(), 0.6f);
    view.slider->setValue(7.9f);
    EXPECT_EQ(engine.settings().getInt("BGM_VOLUME_TYPE", -1), 7);
    EXPECT_EQ(view.text->text, "音量：7");
    EXPECT_FLOAT_EQ(manager._aud->volume(), 0.79f);
}

TEST(MusicSetting, WithoutAMusicManagerTheControlsDoNothing) {
    engine::Engine engine;
    const View view = makeView(engine);
    engine.frame(0.016f);
    view.slider->setValue(3);
    view.toggle->setIsOn(false);
    EXPECT_FALSE(engine.settings().has("BGM_VOLUME_TYPE"));
    EXPECT_FALSE(engine.settings().has("BGM_TYPE"));
    EXPECT_EQ(view.text->text, "");
}

} // namespace

namespace {

// The window and the page make the music after their first frame: the manager asks for it at
// its start and on each frame after, and plays it from the frame it is made in, as the player
// has chosen.
TEST(MusicSetting, MusicMadeAfterTheFirstFramePlaysOnceMadeAsThePlayerChose) {
    audio::SoundLibrary sounds;   // the app's, shared by both games
    sounds.makeLater(audio::SoundLibrary::backgroundMusic);
    struct Game {
        engine::Engine engine;
        Orv_BgmManager* manager = nullptr;
        Game(int stored, audio::SoundLibrary& sounds) {
            audio::SoundLibrary::use(engine, sounds);
            engine.settings().setInt(Orv_BgmManager::BGM_TYPE, stored);
            manager = &engine.createRoot("Music").addComponent<Orv_BgmManager>();
            manager->musicName = audio::SoundLibrary::backgroundMusic;
            manager->setUp();
            engine.frame(0.016f);
        }
    };
    Game on(1, sounds), off(0, sounds);
    on.engine.frame(0.016f);
    EXPECT_EQ(on.manager->_backGroundMusic, nullptr) << "the frames did not wait for the music";
    EXPECT_FALSE(on.manager->_aud->isPlaying());

    sounds.prepareAll();
    for (Game* game : {&on, &off}) game->engine.frame(0.016f);
    ASSERT_NE(on.manager->_backGroundMusic, nullptr);
    EXPECT_TRUE(on.manager->_aud->isPlaying()) << "music on: it plays once made";
    ASSERT_NE(off.manager->_backGroundMusic, nullptr);
    EXPECT_FALSE(off.manager->_aud->isPlaying()) << "music off: it waits for the player";
}

} // namespace
