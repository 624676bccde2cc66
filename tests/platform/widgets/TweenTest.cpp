#include <string>

#include <nlohmann/json.hpp>

#include "WidgetScene.h"
#include "platform/widgets/Tween.h"

namespace {

// Frames are 1/60 s; a 1 s tween after a 0.5 s delay, from x = 0 to x = 60.
class Tweening : public WidgetScene {
protected:
    engine::SceneObject* box = nullptr;
    widgets::TweenPosition* tween = nullptr;

    void SetUp() override {
        box = &engine.createRoot("box");
        box->transform().setLocalPosition({999, 0, 0});
        {
            engine::Engine::Construction building(engine);
            tween = &box->addComponent<widgets::TweenPosition>();
            tween->from = {0, 0, 0};
            tween->to = {60, 0, 0};
            tween->duration = 1;
            tween->delay = 0.5f;
        }
    }
    float x() const { return box->transform().localPosition().x; }
    // Frames of 1/60 s until `seconds` of game time have passed since the tween was enabled.
    void runTo(float seconds) { frame(static_cast<int>(seconds * 60 + 0.5f)); }
};

struct TimeCase {
    const char* title;
    float seconds;   // game time since the tween started
    float x;
    bool enabled;
};

class TweenTimeline : public Tweening, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TweenTimeline, HoldsTheStartThroughTheDelayThenMovesToTheEndAndStops) {
    runTo(GetParam().seconds);
    EXPECT_NEAR(x(), GetParam().x, 1e-3);
    EXPECT_EQ(tween->enabled(), GetParam().enabled);
    nlohmann::json fields;
    tween->dumpFields(fields);
    EXPECT_EQ(fields["enabled"], GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Widgets, TweenTimeline,
                         ::testing::Values(TimeCase{"at_the_start_once_enabled", 0, 0, true},
                                           TimeCase{"in_the_delay", 0.25f, 0, true},
                                           TimeCase{"a_quarter_of_the_way", 0.75f, 15, true},
                                           TimeCase{"halfway", 1.0f, 30, true},
                                           TimeCase{"at_the_end_switched_off", 1.55f, 60, false},
                                           TimeCase{"long_after", 3.0f, 60, false}),
                         CaseTitle());

TEST_F(Tweening, StandsStillWhileTheTimeScaleIsZero) {
    runTo(1.0f);
    engine.time().setTimeScale(0);
    frame(120);
    EXPECT_NEAR(x(), 30, 1e-3);
    EXPECT_TRUE(tween->enabled());
    engine.time().setTimeScale(1);
    runTo(0.6f);
    EXPECT_NEAR(x(), 60, 1e-3);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(Tweening, EnablingAgainPlaysFromTheStart) {
    int finished = 0;
    tween->onFinished.connect([&] { ++finished; });
    runTo(2);
    EXPECT_EQ(finished, 1);
    tween->setEnabled(true);
    EXPECT_NEAR(x(), 0, 1e-3);
    runTo(1.0f);
    EXPECT_NEAR(x(), 30, 1e-3);
    tween->play();   // while running: back to the start as well
    EXPECT_NEAR(x(), 0, 1e-3);
}

TEST_F(Tweening, PingPongGoesThereAndBackWithoutStopping) {
    tween->style = widgets::Tween::Style::PingPong;
    tween->delay = 0;
    runTo(1.5f);
    EXPECT_NEAR(x(), 30, 1e-2);
    runTo(1.0f);
    EXPECT_NEAR(x(), 30, 1e-2);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(WidgetScene, BeginStartsFromTheCurrentValue) {
    engine::SceneObject& coin = engine.createRoot("coin");
    coin.transform().setLocalPosition({0, 40, 0});
    auto& sprite = coin.addComponent<widgets::Sprite>();
    sprite.setAlpha(0.8f);

    widgets::TweenPosition::begin(coin, 1, {0, 70, 0});
    auto& fade = widgets::TweenAlpha::begin(coin, 0.5f, 0, 0.2f);
    widgets::TweenScale::begin(coin, 0.1f, {1.1f, 1.1f, 1.1f});
    EXPECT_FLOAT_EQ(coin.transform().localPosition().y, 40);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.8f);
    EXPECT_FLOAT_EQ(coin.transform().localScale().x, 1);

    frame(30);   // 0.5 s: the fade is 0.3 s into its 0.5 s
    EXPECT_NEAR(coin.transform().localPosition().y, 55, 1e-3);
    EXPECT_NEAR(sprite.alpha(), 0.8f * 0.4f, 1e-3);
    EXPECT_NEAR(coin.transform().localScale().x, 1.1f, 1e-5);
    frame(30);
    EXPECT_FALSE(fade.enabled());
    EXPECT_NEAR(sprite.alpha(), 0, 1e-6);

    // Again on the same object: the same tweens, replayed from where things are now.
    sprite.setAlpha(1);
    EXPECT_EQ(&widgets::TweenAlpha::begin(coin, 0.5f, 0, 0.2f), &fade);
    EXPECT_TRUE(fade.enabled());
    EXPECT_FLOAT_EQ(fade.from, 1);
}

} // namespace
