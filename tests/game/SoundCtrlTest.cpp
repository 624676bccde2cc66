#include <gtest/gtest.h>

#include "game/SoundCtrl.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

class SoundCtrlTest : public ::testing::Test {
protected:
    engine::Engine engine;
    SoundCtrl* sounds = nullptr;

    void SetUp() override {
        sounds = &engine.createRoot(std::string(SoundCtrl::kObjectName)).addComponent<SoundCtrl>();
        engine.frame(1.0f / 60);
    }
    const audio::AudioSource& source(std::string_view effect) const {
        return *sounds->object().child(effect)->getComponent<audio::AudioSource>();
    }
    // Runs frames until `seconds` of real time have passed.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) engine.frame(0.01f);
    }
};

TEST_F(SoundCtrlTest, CoinChimesComeAtMostOnceAnIntervalOtherEffectsEveryTime) {
    SoundCtrl::Play(engine, "Coin");
    run(0.1);
    SoundCtrl::Play(engine, "Coin");   // a full board's next payment: swallowed
    run(0.1);
    SoundCtrl::Play(engine, "Coin");
    EXPECT_EQ(sounds->timesPlayed("Coin"), 1);
    run(SoundCtrl::kCoinInterval);
    SoundCtrl::Play(engine, "Coin");
    EXPECT_EQ(sounds->timesPlayed("Coin"), 2);

    SoundCtrl::Play(engine, "Merge");
    SoundCtrl::Play(engine, "Merge");
    EXPECT_EQ(sounds->timesPlayed("Merge"), 2);
}

TEST_F(SoundCtrlTest, NothingSoundsWhileTheAppIsAwayAndUnknownEffectsAreLoggedOnly) {
    engine.setAppPaused(true);
    SoundCtrl::Play(engine, "Merge");
    engine.setAppPaused(false);
    EXPECT_EQ(sounds->timesPlayed("Merge"), 0);
    SoundCtrl::Play(engine, "Merge");
    EXPECT_EQ(sounds->timesPlayed("Merge"), 1);
    SoundCtrl::Play(engine, "Explosion");   // one log line, nothing else
    EXPECT_EQ(sounds->timesPlayed("Explosion"), 0);
}

TEST_F(SoundCtrlTest, AnEffectsClipIsMadeAtItsFirstPlayOnly) {
    for (const std::string_view effect : {"Merge", "NewRecord"}) EXPECT_EQ(source(effect).clip(), nullptr) << effect;
    SoundCtrl::Play(engine, "Merge");
    const auto made = source("Merge").clip();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Merge");
    EXPECT_TRUE(source("Merge").isPlaying());
    SoundCtrl::Play(engine, "Merge");
    EXPECT_EQ(source("Merge").clip(), made) << "kept, not made again";
    EXPECT_EQ(source("NewRecord").clip(), nullptr) << "never played, never made";
}

} // namespace
